/*
 * Runs the settings panel: button clicks are wired up while the popup is enabled and lead to a
 * haptics switch, a progress reset or closing. Start applies the stored choice through
 * ApplyHaptics, the same path a toggle takes, so the service and the label change together. A
 * reset passes through the confirm panel, if there is one, to DoReset.
 */
#include "game/ui/SettingsPopup.h"

#include "engine/di/Injector.h"
#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/haptics/IHapticService.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/Tutorial.h"

namespace hotel {

void SettingsPopup::Inject(engine::Injector& injector) {
    Popup::Inject(injector);
    // Optional, as DoReset has its own way to clear progress without a tutorial.
    injector.TryGet(_tutorial);
}

engine::GameObject& SettingsPopup::ObjectToShow() {
    return _model ? *_model : Popup::ObjectToShow();
}

void SettingsPopup::Start() {
    // With nothing saved yet, haptics start switched on.
    ApplyHaptics(engine().saves().Load<bool>(kHapticSaveKey, true));
}

void SettingsPopup::OnEnable() {
    Listen(_hapticsButton, &SettingsPopup::ToggleHaptics);
    Listen(_resetButton, &SettingsPopup::ResetProgress);
    Listen(_closeButton, &SettingsPopup::Hide);
}

void SettingsPopup::OnDisable() {
    // A button may be destroyed before the popup is disabled, so its handle is tested first.
    // Clearing the list lets the next OnEnable subscribe afresh.
    for (auto& [button, token] : _clickTokens)
        if (button) button->onClick.Remove(token);
    _clickTokens.clear();
}

bool SettingsPopup::HapticsEnabled() const {
    return HapticService() && HapticService()->enabled();
}

void SettingsPopup::ToggleHaptics() {
    const bool enabled = !HapticsEnabled();
    ApplyHaptics(enabled);
    engine().saves().Save(kHapticSaveKey, enabled);
    // The tick of a switch turned on tells the player it works.
    if (enabled && HapticService()) HapticService()->Selection();
}

void SettingsPopup::ResetProgress() {
    // The handle keeps a late confirmation from reaching a popup destroyed in the meantime.
    if (_confirmPopup)
        _confirmPopup->Show([self = engine::Handle<SettingsPopup>(this)] {
            if (self) self->DoReset();
        });
    else
        DoReset();
}

void SettingsPopup::DoReset() {
    // Read before the reset, as both branches delete the saves, and written back last so that the
    // deletion cannot take it.
    const bool haptics = HapticsEnabled();
    if (_tutorial) {
        _tutorial->ResetAndSkipTutorial();
    } else {
        engine().saves().DeleteAll();
        engine().LoadScene(engine().activeScene().name());
    }
    engine().saves().Save(kHapticSaveKey, haptics);
}

void SettingsPopup::ApplyHaptics(bool enabled) {
    if (HapticService()) HapticService()->SetEnabled(enabled);
    if (_hapticsText) _hapticsText->SetText(enabled ? _hapticsOnText : _hapticsOffText);
}

void SettingsPopup::Listen(engine::Button* button, void (SettingsPopup::*action)()) {
    if (!button) return;
    _clickTokens.emplace_back(engine::Handle<engine::Button>(button),
                              button->onClick.Add([this, action] { (this->*action)(); }));
}

}  // namespace hotel
