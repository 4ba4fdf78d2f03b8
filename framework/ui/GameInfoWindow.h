#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/PrivacyButtons.h"
#include "framework/ui/UIWindow.h"

namespace OrvexCore::Game::Views::UI {

// The app version ("Content/Version") with the privacy-policy and data-settings buttons; a tap on the
// dim "Overlay" while the window is fully visible hides it. The root's canvas group fades; the window
// is destroyed once hidden.
class GameInfoWindow : public UIWindow {
public:
    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::Button> _overlay;
    engine::Handle<engine::Text> _txtVersion;
    PrivacyButtons privacyButtons;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;
    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void Init() override;

private:
    bool fullyVisible_ = false;
};

}  // namespace OrvexCore::Game::Views::UI
