#pragma once

#include "framework/ui/PrivacyButtons.h"
#include "framework/ui/UIDialogWindow.h"
#include "framework/ui/UserSettingsSwitches.h"

namespace OrvexCore::Game::Views::UI {

// The player's switches for music, sounds and haptics under "Dialog", with the privacy-policy and
// data-settings buttons; close hides.
class UserSettingsDialog : public UIDialogWindow {
public:
    UserSettingsSwitches switches;
    PrivacyButtons privacyButtons;

    void SetSwitches(bool musicOn, bool soundsOn, bool hapticOn) {
        switches.Set(musicOn, soundsOn, hapticOn);
    }
    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void Init() override;
};

}  // namespace OrvexCore::Game::Views::UI
