/*
 * Connects the kind names that templates may carry with functions that put the matching view on
 * the template's root. The simple kinds add the component and call its ReadTemplate. Windows with
 * an offer first set up a panel on the offer's own object, and the property view gets its elements
 * wired part by part. UITemplates runs these functions after the node tree is built, so they can
 * look parts up by path; a missing offer or element part is skipped.
 */
#include "framework/ui/UIViewKinds.h"

#include "framework/balance/BuyButtonElementUpv.h"
#include "framework/balance/CaptionElementUpv.h"
#include "framework/balance/DescriptionElementUpv.h"
#include "framework/balance/LevelElementUpv.h"
#include "framework/balance/RvBuyButtonElementUpv.h"
#include "framework/balance/UpgradesDialog.h"
#include "framework/balance/ValueChangeAmountElementUpv.h"
#include "framework/balance/ValueElementUpv.h"
#include "framework/meta/BonusLevelWindow.h"
#include "framework/meta/EarnBoosterDialog.h"
#include "framework/meta/NoInternetDialog.h"
#include "framework/meta/ReviveWindow.h"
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
        // An absent or unreadable field counts as false and gives the plain panel.
        const bool multiplier = parts.Field("offerWithMultiplier", false);
        RVOfferPanel* panel = multiplier ? offer->AddComponent<RVOfferWithMultiplierPanel>()
                                         : offer->AddComponent<RVOfferPanel>();
        // The new parts start at the offer, so the panel's paths are relative to "Content/Offer".
        // The fields are the same object the window gets, so panel and window share one set of
        // field names.
        panel->ReadTemplate(UITemplateParts(*offer, parts.fields()));
    }
    root.AddComponent<T>()->ReadTemplate(parts);
}

}  // namespace

// UITemplates calls this from its constructor. Names are map keys, so registering one of them
// again later replaces the function for templates made from then on; those already made keep their
// copy.
void UIViewKinds::RegisterAll(UITemplates& templates) {
    templates.RegisterKind<UserSettingsDialog>("UserSettingsDialog");
    templates.RegisterKind<NoInternetDialog>("NoInternetDialog");
    templates.RegisterKind<UpgradesDialog>("UpgradesDialog");
    // A property view's elements are the parts its template has: "Caption", "Level", "Change" (texts),
    // "Buy" (a button with the text "Buy/Price") and "Video" (a button).
    templates.RegisterKind("UpgradePropertyView", [](engine::GameObject& root, const UITemplateParts& parts) {
        // No ReadTemplate call follows, unlike in the other kinds; the elements below get their
        // fields set directly.
        root.AddComponent<UpgradePropertyView>();
        // Find gives null both when the object is missing and when it has no Text, and either way
        // the element is left out. Each element sits on the object of its own part, not on the
        // root.
        if (auto* text = parts.Find<engine::Text>("Caption"))
            text->gameObject().AddComponent<CaptionElementUpv>()->_text = text;
        if (auto* text = parts.Find<engine::Text>("Level")) {
            auto* element = text->gameObject().AddComponent<LevelElementUpv>();
            element->_text = text;
            element->_prefix = parts.Field("_levelPrefix", std::string("Lv "));
        }
        if (auto* text = parts.Find<engine::Text>("Description"))
            text->gameObject().AddComponent<DescriptionElementUpv>()->_text = text;
        if (auto* text = parts.Find<engine::Text>("Value"))
            text->gameObject().AddComponent<ValueElementUpv>()->_text = text;
        if (auto* text = parts.Find<engine::Text>("Change"))
            text->gameObject().AddComponent<ValueChangeAmountElementUpv>()->_text = text;
        if (auto* button = parts.Find<engine::Button>("Buy")) {
            auto* element = button->gameObject().AddComponent<BuyButtonElementUpv>();
            element->_button = button;
            // The path starts at the root, not at the button. The element is added even when no
            // price text is found, and the pointer is then null.
            element->_txtPrice = parts.Find<engine::Text>("Buy/Price");
        }
        if (auto* button = parts.Find<engine::Button>("Video"))
            button->gameObject().AddComponent<RvBuyButtonElementUpv>()->_button = button;
    });
    templates.RegisterKind(
        "BasicBonusLevelWindow", [](engine::GameObject& root, const UITemplateParts& parts) {
            // The offer lies under "Dialog" here, but under "Content" in the fail and revive
            // windows. The panel goes on first so that the window can find it while reading.
            if (engine::GameObject* offer = parts.Find("Dialog/Offer"))
                offer->AddComponent<RVOfferPanel>()->ReadTemplate(UITemplateParts(*offer, parts.fields()));
            root.AddComponent<BasicBonusLevelWindow>()->ReadTemplate(parts);
        });
    templates.RegisterKind("EarnBoosterDialog", [](engine::GameObject& root, const UITemplateParts& parts) {
        if (engine::GameObject* offer = parts.Find("Dialog/Offer"))
            offer->AddComponent<RVOfferPanel>()->ReadTemplate(UITemplateParts(*offer, parts.fields()));
        root.AddComponent<EarnBoosterDialog>()->ReadTemplate(parts);
    });
    templates.RegisterKind("ReviveWindow", [](engine::GameObject& root, const UITemplateParts& parts) {
        // Uses the fail windows' path, but the panel is the plain one whatever
        // "offerWithMultiplier" says.
        if (engine::GameObject* offer = parts.Find("Content/Offer"))
            offer->AddComponent<RVOfferPanel>()->ReadTemplate(UITemplateParts(*offer, parts.fields()));
        root.AddComponent<ReviveWindow>()->ReadTemplate(parts);
    });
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
    // Both fail windows share one function template; each instance converts to a Kind.
    templates.RegisterKind("LevelFailWindow", FailWindowKind<LevelFailWindow>);
    templates.RegisterKind("LevelDarkFailWindow", FailWindowKind<LevelDarkFailWindow>);
}

}  // namespace OrvexCore::Game::Views::UI
