#include "framework/ui/UserSettingsDialog.h"

#include "engine/ui/RectTransform.h"
#include "framework/signals/OCSgnl.h"

namespace OrvexCore::Game::Views::UI {

using SettingsSignals = Misc::OCSgnl::UserSettingsSignals;

void UserSettingsDialog::ReadTemplate(const UITemplateParts& parts) {
    UIDialogWindow::ReadTemplate(parts);
    for (auto [control, path] : {std::pair{&music, "Dialog/Music"}, std::pair{&sounds, "Dialog/Sounds"},
                                 std::pair{&haptic, "Dialog/Haptic"}}) {
        control->button = parts.Find<engine::Button>(path);
        control->knob = parts.Find<engine::Image>(std::string(path) + "/Knob");
        if (auto* rect =
                control->knob ? dynamic_cast<engine::RectTransform*>(&control->knob->transform()) : nullptr)
            control->onX = rect->anchoredPosition().x;
    }
    _switchTravel = parts.Field("_switchTravel", _switchTravel);
}

void UserSettingsDialog::Init() {
    UIDialogWindow::Init();
    Wire<SettingsSignals::SwitchMusic>(music);
    Wire<SettingsSignals::SwitchSounds>(sounds);
    Wire<SettingsSignals::SwitchHaptic>(haptic);
}

template <class Signal>
void UserSettingsDialog::Wire(Switch& control) {
    Draw(control);
    if (!control.button) return;
    control.button->onClick.Add([this, &control] {
        control.on = !control.on;
        Draw(control);
        if (hub) hub->Get<Signal>().Dispatch(control.on);
        PlayClick();
    });
}

void UserSettingsDialog::SetSwitches(bool musicOn, bool soundsOn, bool hapticOn) {
    music.on = musicOn;
    sounds.on = soundsOn;
    haptic.on = hapticOn;
    for (Switch* control : {&music, &sounds, &haptic}) Draw(*control);
}

void UserSettingsDialog::Draw(Switch& control) const {
    if (!control.knob) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&control.knob->transform()))
        rect->SetAnchoredPosition(
            {control.on ? control.onX : control.onX - _switchTravel, rect->anchoredPosition().y});
    control.knob->SetColor(control.on ? engine::Color(0.3f, 0.85f, 0.45f)
                                      : engine::Color(0.75f, 0.75f, 0.78f));
}

}  // namespace OrvexCore::Game::Views::UI
