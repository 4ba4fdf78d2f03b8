#pragma once

#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IButtonUiClickSfxPlayer.h"
#include "framework/ui/PrivacyButtons.h"
#include "framework/ui/UIWindow.h"
#include "framework/ui/UserSettingsSwitches.h"

namespace OrvexCore::Game::Views::UI {

// A settings panel whose "Content" slides down into view, with the music, sounds and haptic switches and
// an info button ("Content/Info", when game info is available) that opens the privacy policy. The panel
// stays for the next show.
class UserSettingsView : public UIWindow {
public:
    engine::Handle<engine::RectTransform> _content;
    engine::Handle<engine::Button> _btnInfo;
    UserSettingsSwitches switches;
    API::IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;
    API::IPrivacyPolicyCommand* privacyPolicyCommand = nullptr;

    using UIWindow::Hide;
    using UIWindow::Show;
    void Show(float delay) override;
    void Hide(float delay) override;
    void ReadTemplate(const UITemplateParts& parts) override;

    // The content's anchored y out of view: above the panel by its height and a margin.
    float hiddenY() const;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void Init() override;

private:
    void MoveContent(float y, float duration, engine::Ease ease, float delay, std::function<void()> done);
    void PlayClick() {
        if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
    }
};

}  // namespace OrvexCore::Game::Views::UI
