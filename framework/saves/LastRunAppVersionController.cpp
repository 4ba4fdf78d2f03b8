/*
 * Compares the version saved by the previous run with the current one, then saves the current one.
 */
#include "framework/saves/LastRunAppVersionController.h"

#include "engine/di/Injector.h"

namespace OrvexCore::Game::Controllers {

void LastRunAppVersionController::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(_lastRunAppVersionSaveProperty);
}

void LastRunAppVersionController::Construct() {
    const std::string& current = Misc::AppVersion::version();
    // Must come before SetValue, which overwrites the previous run's version.
    _isLastRunAppVersionLower = Misc::AppVersion::Compare(_lastRunAppVersionSaveProperty->value(), current) ==
                                Misc::AppVersion::LOWER;
    _lastRunAppVersionSaveProperty->SetValue(current);
}

}  // namespace OrvexCore::Game::Controllers
