/*
 * Lowers the saved level number once the app has been updated to the version named in the
 * settings. Inject gathers the dependencies, and Construct passes a series of checks before its
 * single write, so an early return leaves progress as it was.
 */
#include "framework/levels/ResetProgressOfLoopedLevelsController.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/levels/LevelManager.h"
#include "framework/saves/AppVersion.h"
#include "framework/saves/LastRunAppVersionController.h"

namespace OrvexCore::Game::Levels {

void ResetProgressOfLoopedLevelsController::Inject(engine::Injector& injector) {
    injector.Get(lastRunAppVersionController);
    injector.Get(levelNumSaveProperty);
    injector.Get(levelManager);
    // Settings assigned beforehand are kept; the shared defaults fill in only when there are none.
    if (!settings) settings = &Game::Settings::GameCoreSettings::def().levels;
}

void ResetProgressOfLoopedLevelsController::Construct() {
    if (!lastRunAppVersionController || !levelNumSaveProperty || !levelManager || !settings) return;
    if (!lastRunAppVersionController->isLastRunAppVersionLower()) {
        engine::Log::Info("No need to reset progress.");
        return;
    }
    // The configured version must equal the running one, so a setting left from another release
    // stops the reset.
    if (Misc::AppVersion::Compare(Misc::AppVersion::version(),
                                  settings->resetProgressForAppVersion.value()) != Misc::AppVersion::EQUAL) {
        engine::Log::Error(
            "Reset progress for app version in GameCoreSettings is not the same. Set correct version or "
            "disable "
            "the feature");
        return;
    }
    engine::Log::Info("Resetting progress for looped levels...");
    // The setting counts from 1 and the saved number from 0, so level 8 is stored as 7.
    const int target = settings->resetProgressToLevel.value() - 1;
    if (target < 0 || target > levelManager->count()) {
        engine::Log::Error("Can't reset to level " + std::to_string(target) + ". It isn't levels' range.");
        return;
    }
    // The reset only moves a player back, never forward.
    if (target >= levelNumSaveProperty->value()) {
        engine::Log::Info("Didn't reset levels, curr level is lower.");
        return;
    }
    levelNumSaveProperty->SetValue(target);
    engine::Log::Info("Resetting is done.");
}

}  // namespace OrvexCore::Game::Levels
