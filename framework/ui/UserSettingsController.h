#pragma once

#include "framework/controllers/InSceneController.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::API {
class IHapticService;
}
namespace OrvexCore::Game::SaveProperties {
class MusicEnabledSaveProperty;
class SoundsEnabledSaveProperty;
class HapticEnabledSaveProperty;
}  // namespace OrvexCore::Game::SaveProperties

namespace OrvexCore::Game::Views::UI {

// Keeps the player's music, sounds and haptic switches: stores each switch of the available ones in its
// save property, and keeps the haptic service enabled as the stored haptic switch says.
class UserSettingsController : public Controllers::InSceneController {
public:
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    API::IHapticService* hapticService = nullptr;
    SaveProperties::MusicEnabledSaveProperty* musicEnabled = nullptr;
    SaveProperties::SoundsEnabledSaveProperty* soundsEnabled = nullptr;
    SaveProperties::HapticEnabledSaveProperty* hapticEnabled = nullptr;
    // The UserSettings section; the framework settings asset unless set.
    const Settings::GameCoreSettings::UserSettings* settings = nullptr;
};

}  // namespace OrvexCore::Game::Views::UI
