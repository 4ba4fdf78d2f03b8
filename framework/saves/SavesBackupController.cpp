/*
 * Asks the store for a backup when the previous run had an older version.
 */
#include "framework/saves/SavesBackupController.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"

namespace OrvexCore::Game::Controllers {

void SavesBackupController::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(_lastRunAppVersionController);
    injector.Get(_store);
}

void SavesBackupController::Construct() {
    // The flag stays false until LastRunAppVersionController::Construct has run, so that call must
    // come first.
    if (!_lastRunAppVersionController->isLastRunAppVersionLower()) return;
    engine::Log::Info("Last run version is lower. Creating backup...");
    _store->CreateBackup();
}

}  // namespace OrvexCore::Game::Controllers
