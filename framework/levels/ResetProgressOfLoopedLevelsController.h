#pragma once

#include "framework/controllers/CoreController.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::Controllers {
class LastRunAppVersionController;
}

namespace OrvexCore::Game::SaveProperties {
class LevelNumSaveProperty;
}

namespace OrvexCore::Game::Levels {

class LevelManager;

// After an update to the configured app version, sends a player who is past the reset level back to it.
class ResetProgressOfLoopedLevelsController : public Controllers::CoreController {
public:
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    Controllers::LastRunAppVersionController* lastRunAppVersionController = nullptr;
    SaveProperties::LevelNumSaveProperty* levelNumSaveProperty = nullptr;
    LevelManager* levelManager = nullptr;
    const Game::Settings::GameCoreSettings::Levels* settings = nullptr;
};

}  // namespace OrvexCore::Game::Levels
