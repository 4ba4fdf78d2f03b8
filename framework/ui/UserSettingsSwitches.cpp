/*
 * Runs three on/off switches through shared code: ReadTemplate finds the controls, Inject resolves
 * the saved values and settings, and Init copies those values in before wiring the buttons, so
 * they are called in that order. A click flips a switch, redraws it and dispatches its signal.
 * Nothing is written to a save property here; storing is left to listeners on the hub.
 */
#include "framework/ui/UserSettingsSwitches.h"

#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "framework/saves/HapticEnabledSaveProperty.h"
#include "framework/saves/MusicEnabledSaveProperty.h"
#include "framework/saves/SoundsEnabledSaveProperty.h"
#include "framework/signals/OCSgnl.h"

namespace OrvexCore::Game::Views::UI {

using SettingsSignals = Misc::OCSgnl::UserSettingsSignals;

void UserSettingsSwitches::ReadTemplate(const UITemplateParts& parts, const std::string& panel) {
    for (auto [control, name] :
         {std::pair{&music, "/Music"}, std::pair{&sounds, "/Sounds"}, std::pair{&haptic, "/Haptic"}}) {
        const std::string path = panel + name;
        control->button = parts.Find<engine::Button>(path);
        control->knob = parts.Find<engine::Image>(path + "/Knob");
        if (auto* rect =
                control->knob ? dynamic_cast<engine::RectTransform*>(&control->knob->transform()) : nullptr)
            control->onX = rect->anchoredPosition().x;
    }
    travel = parts.Field("_switchTravel", travel);
}

void UserSettingsSwitches::Inject(engine::Injector& injector) {
    injector.TryGet(musicEnabled);
    injector.TryGet(soundsEnabled);
    injector.TryGet(hapticEnabled);
    if (!settings) settings = &Settings::GameCoreSettings::def().userSettings;
}

void UserSettingsSwitches::Init(OrvexSignals::SignalHub& hub, std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    if (musicEnabled) music.on = musicEnabled->value();
    if (soundsEnabled) sounds.on = soundsEnabled->value();
    if (hapticEnabled) haptic.on = hapticEnabled->value();
    // Without a settings section, as when Inject has not run, all three switches count as
    // available.
    const bool all = !settings;
    Wire<SettingsSignals::SwitchMusic>(music, all || settings->availableMusic.value(), hub);
    Wire<SettingsSignals::SwitchSounds>(sounds, all || settings->availableSounds.value(), hub);
    Wire<SettingsSignals::SwitchHaptic>(haptic, all || settings->availableHaptic.value(), hub);
}

template <class Signal>
void UserSettingsSwitches::Wire(Switch& control, bool available, OrvexSignals::SignalHub& hub) {
    Draw(control);
    if (!control.button) return;
    control.button->gameObject().SetActive(available);
    if (!available) return;
    // The handler keeps this object, the control and the hub by address, so none of them may move
    // or die while the button can still be clicked.
    control.button->onClick.Add([this, &control, &hub] {
        control.on = !control.on;
        Draw(control);
        // The state has already flipped, so listeners get the new one: clicking a switch that is
        // on dispatches false.
        hub.Get<Signal>().Dispatch(control.on);
        if (onClick_) onClick_();
    });
}

// Changes states and knobs without dispatching, so listeners are not told of these values.
void UserSettingsSwitches::Set(bool musicOn, bool soundsOn, bool hapticOn) {
    music.on = musicOn;
    sounds.on = soundsOn;
    haptic.on = hapticOn;
    for (Switch* control : {&music, &sounds, &haptic}) Draw(*control);
}

void UserSettingsSwitches::Draw(Switch& control) const {
    if (!control.knob) return;
    // Places the knob from onX, not from where it stands, so repeated draws do not drift: with onX
    // 40 and travel 80 it sits at 40 or -40.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&control.knob->transform()))
        rect->SetAnchoredPosition(
            {control.on ? control.onX : control.onX - travel, rect->anchoredPosition().y});
    control.knob->SetColor(control.on ? engine::Color(0.3f, 0.85f, 0.45f)
                                      : engine::Color(0.75f, 0.75f, 0.78f));
}

}  // namespace OrvexCore::Game::Views::UI
