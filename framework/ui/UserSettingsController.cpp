/*
 * Stores each settings switch in its save property when the matching signal arrives on the hub,
 * and passes the haptic state on to the haptic service. Inject has to run before Construct, since
 * Construct subscribes only for the properties and settings already resolved.
 */
#include "framework/ui/UserSettingsController.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/haptics/IHapticService.h"
#include "framework/saves/HapticEnabledSaveProperty.h"
#include "framework/saves/MusicEnabledSaveProperty.h"
#include "framework/saves/SoundsEnabledSaveProperty.h"
#include "framework/signals/OCSgnl.h"

namespace OrvexCore::Game::Views::UI {

using SettingsSignals = Misc::OCSgnl::UserSettingsSignals;

void UserSettingsController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.TryGet(hapticService);
    injector.Get(musicEnabled);
    injector.Get(soundsEnabled);
    injector.Get(hapticEnabled);
    if (!settings) settings = &Settings::GameCoreSettings::def().userSettings;
}

void UserSettingsController::Construct() {
    if (!hub || !settings) return;
    if (settings->availableMusic.value() && musicEnabled)
        hub->Get<SettingsSignals::SwitchMusic>().On([this](bool on) { musicEnabled->SetValue(on); });
    if (settings->availableSounds.value() && soundsEnabled)
        hub->Get<SettingsSignals::SwitchSounds>().On([this](bool on) { soundsEnabled->SetValue(on); });
    // Leaving here also skips the service, so with haptics unavailable this class does not touch
    // its enabled state.
    if (!settings->availableHaptic.value() || !hapticEnabled) return;
    if (!hapticService) {
        engine::Log::Error(
            "UserSettingsController: no haptic service is bound; the haptic switch is only stored.");
    } else {
        // Applies the saved state at once, as the handler below runs only when a signal comes.
        hapticService->SetEnabled(hapticEnabled->value());
    }
    hub->Get<SettingsSignals::SwitchHaptic>().On([this](bool on) {
        hapticEnabled->SetValue(on);
        // Reads the value back from the property, so the service follows what is stored.
        if (hapticService) hapticService->SetEnabled(hapticEnabled->value());
    });
}

}  // namespace OrvexCore::Game::Views::UI
