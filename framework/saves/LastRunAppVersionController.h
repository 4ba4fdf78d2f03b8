#pragma once

#include "framework/controllers/CoreController.h"
#include "framework/saves/LastRunAppVersionSaveProperty.h"

namespace OrvexCore::Game::Controllers {

// Tells whether the previous run was of an older application version, and remembers this run's version.
class LastRunAppVersionController : public CoreController {
public:
    explicit LastRunAppVersionController(
        SaveProperties::LastRunAppVersionSaveProperty& lastRunAppVersionSaveProperty)
        : _lastRunAppVersionSaveProperty(lastRunAppVersionSaveProperty) {}

    void Construct() override;
    bool isLastRunAppVersionLower() const { return _isLastRunAppVersionLower; }

private:
    SaveProperties::LastRunAppVersionSaveProperty& _lastRunAppVersionSaveProperty;
    bool _isLastRunAppVersionLower = false;
};

}  // namespace OrvexCore::Game::Controllers
