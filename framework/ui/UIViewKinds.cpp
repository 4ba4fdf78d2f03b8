#include "framework/ui/UIViewKinds.h"

#include "framework/ui/ButtonRunUserSettings.h"
#include "framework/ui/FlyingBunchIconsAnimationArea.h"
#include "framework/ui/GameInfoWindow.h"
#include "framework/ui/GameplayMenuWindow.h"
#include "framework/ui/ImagePopUpView.h"
#include "framework/ui/LevelDarkFailWindow.h"
#include "framework/ui/LevelFailWindow.h"
#include "framework/ui/ProgressOverlayScreen.h"
#include "framework/ui/RVOfferWithMultiplierPanel.h"
#include "framework/ui/SimpleBlackoutTO.h"
#include "framework/ui/TextPopUpView.h"
#include "framework/ui/UITemplates.h"
#include "framework/ui/UserSettingsDialog.h"
#include "framework/ui/UserSettingsView.h"
#include "framework/ui/ZzzPopUpView.h"

namespace OrvexCore::Game::Views::UI {

namespace {

// A fail window's offer is a part of its template: the panel is set up before the window reads it.
template <class T>
void FailWindowKind(engine::GameObject& root, const UITemplateParts& parts) {
    if (engine::GameObject* offer = parts.Find("Content/Offer")) {
        const bool multiplier = parts.Field("offerWithMultiplier", false);
        RVOfferPanel* panel = multiplier ? offer->AddComponent<RVOfferWithMultiplierPanel>()
                                         : offer->AddComponent<RVOfferPanel>();
        panel->ReadTemplate(UITemplateParts(*offer, parts.fields()));
    }
    root.AddComponent<T>()->ReadTemplate(parts);
}

}  // namespace

void UIViewKinds::RegisterAll(UITemplates& templates) {
    templates.RegisterKind<UserSettingsDialog>("UserSettingsDialog");
    templates.RegisterKind<LevelWinWindow>("LevelWinWindow");
    templates.RegisterKind<InterstitialOverlayScreen>("InterstitialOverlayScreen");
    templates.RegisterKind<InfiniteOverlayScreen>("InfiniteOverlayScreen");
    templates.RegisterKind<DiscTimerOverlayScreen>("DiscTimerOverlayScreen");
    templates.RegisterKind<DiscTextTimerOverlayScreen>("DiscTextTimerOverlayScreen");
    templates.RegisterKind<DiscLabelTimerOverlayScreen>("DiscLabelTimerOverlayScreen");
    templates.RegisterKind<SimpleBlackoutTO>("SimpleBlackoutTO");
    templates.RegisterKind<TextPopUpView>("TextPopUpView");
    templates.RegisterKind<ImagePopUpView>("ImagePopUpView");
    templates.RegisterKind<ZzzPopUpView>("ZzzPopUpView");
    templates.RegisterKind<UserSettingsView>("UserSettingsView");
    templates.RegisterKind<GameplayMenuWindow>("GameplayMenuWindow");
    templates.RegisterKind<GameInfoWindow>("GameInfoWindow");
    templates.RegisterKind<ButtonRunUserSettings>("ButtonRunUserSettings");
    templates.RegisterKind("LevelFailWindow", FailWindowKind<LevelFailWindow>);
    templates.RegisterKind("LevelDarkFailWindow", FailWindowKind<LevelDarkFailWindow>);
}

}  // namespace OrvexCore::Game::Views::UI
