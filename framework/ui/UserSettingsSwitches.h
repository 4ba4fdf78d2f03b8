#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/ui/UITemplateParts.h"

namespace engine {
class Injector;
}
namespace OrvexSignals {
class SignalHub;
}
namespace OrvexCore::Game::SaveProperties {
class MusicEnabledSaveProperty;
class SoundsEnabledSaveProperty;
class HapticEnabledSaveProperty;
}  // namespace OrvexCore::Game::SaveProperties

namespace OrvexCore::Game::Views::UI {

// The music, sounds and haptic switches of the settings windows ("<panel>/Music", "<panel>/Sounds",
// "<panel>/Haptic", each with a "Knob"). A switch shows only when its user setting makes it available,
// starts from its saved value and dispatches its user-settings signal with each new state.
class UserSettingsSwitches {
public:
    struct Switch {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Image> knob;
        bool on = true;
        // The knob's place when on, as the template puts it; off is `travel` to its left.
        float onX = 0.0f;
    };
    Switch music, sounds, haptic;
    float travel = 80.0f;

    void ReadTemplate(const UITemplateParts& parts, const std::string& panel);
    void Inject(engine::Injector& injector);
    // Shows the available switches from their saved values and wires them to `hub`; `onClick` plays the
    // click sound.
    void Init(OrvexSignals::SignalHub& hub, std::function<void()> onClick);
    void Set(bool musicOn, bool soundsOn, bool hapticOn);

    // The UserSettings section; the framework settings asset unless set.
    const Settings::GameCoreSettings::UserSettings* settings = nullptr;
    SaveProperties::MusicEnabledSaveProperty* musicEnabled = nullptr;
    SaveProperties::SoundsEnabledSaveProperty* soundsEnabled = nullptr;
    SaveProperties::HapticEnabledSaveProperty* hapticEnabled = nullptr;

private:
    template <class Signal>
    void Wire(Switch& control, bool available, OrvexSignals::SignalHub& hub);
    void Draw(Switch& control) const;

    std::function<void()> onClick_;
};

}  // namespace OrvexCore::Game::Views::UI
