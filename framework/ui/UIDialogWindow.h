/*
 * Declares a window with an overlay, a dialog box, a caption and a close button, whose clicks are
 * published through onCloseClick. Derived windows add their own entrance steps through
 * ShowContent.
 */
#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/signals/TheSignal.h"
#include "framework/ui/IButtonUiClickSfxPlayer.h"
#include "framework/ui/UIWindow.h"

namespace OrvexCore::Game::Views::UI {

// A dialog box that pops in over a dimmed background; parts "Overlay" (image), "Dialog" (canvas group),
// "Dialog/Close" (button) and "Dialog/Caption" (text).
class UIDialogWindow : public UIWindow {
public:
    bool _hideOnCloseClick = true;
    bool _ignoreTimeScale = false;
    engine::Handle<engine::Image> _overlay;
    engine::Handle<engine::CanvasGroup> _dialog;
    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Text> _txtCaption;

    // Fires on each close click, whether or not the window hides itself, so owners can decide what
    // happens.
    OrvexSignals::TheSignal<> onCloseClick;
    API::IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

    using UIWindow::Hide;
    using UIWindow::Show;
    // The using lines above keep the base's other overloads callable, which these overrides would
    // otherwise hide by name.
    void Show(float delay) override;
    void Hide(float delay) override;
    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void Init() override;
    // Called while Show builds its sequence, before anything plays.
    virtual void ShowContent(engine::Sequence&) {}
    void PlayClick() {
        if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
    }

    float _overlayAlpha = 0.0f;
};

}  // namespace OrvexCore::Game::Views::UI
