#include "framework/saves/LastRunAppVersionController.h"

namespace OrvexCore::Game::Controllers {

void LastRunAppVersionController::Construct() {
    const std::string& current = Misc::AppVersion::version();
    _isLastRunAppVersionLower =
        Misc::AppVersion::Compare(_lastRunAppVersionSaveProperty.value(), current) == Misc::AppVersion::LOWER;
    _lastRunAppVersionSaveProperty.SetValue(current);
}

}  // namespace OrvexCore::Game::Controllers
