#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIDialogWindow.h"

namespace OrvexCore::Game::Views::UI {

// The player's switches for music, sounds and haptics ("Dialog/Music", "Dialog/Sounds", "Dialog/Haptic",
// each with a "Knob"), from their saved values; each switch dispatches its user-settings signal.
class UserSettingsDialog : public UIDialogWindow {
public:
    struct Switch {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Image> knob;
        bool on = true;
        // The knob's place when on, as the template puts it; off is `_switchTravel` to its left.
        float onX = 0.0f;
    };
    Switch music, sounds, haptic;
    float _switchTravel = 80.0f;

    void SetSwitches(bool musicOn, bool soundsOn, bool hapticOn);
    void ReadTemplate(const UITemplateParts& parts) override;

protected:
    void Init() override;

private:
    template <class Signal>
    void Wire(Switch& control);
    void Draw(Switch& control) const;
};

}  // namespace OrvexCore::Game::Views::UI
