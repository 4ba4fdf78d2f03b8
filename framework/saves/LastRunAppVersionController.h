#pragma once

#include "framework/controllers/CoreController.h"
#include "framework/saves/LastRunAppVersionSaveProperty.h"

namespace OrvexCore::Game::Controllers {

// Tells whether the previous run was of an older application version, and remembers this run's version.
class LastRunAppVersionController : public CoreController {
public:
    LastRunAppVersionController() = default;
    explicit LastRunAppVersionController(
        SaveProperties::LastRunAppVersionSaveProperty& lastRunAppVersionSaveProperty)
        : _lastRunAppVersionSaveProperty(&lastRunAppVersionSaveProperty) {}

    void Inject(engine::Injector& injector) override;
    void Construct() override;
    bool isLastRunAppVersionLower() const { return _isLastRunAppVersionLower; }

private:
    SaveProperties::LastRunAppVersionSaveProperty* _lastRunAppVersionSaveProperty = nullptr;
    bool _isLastRunAppVersionLower = false;
};

}  // namespace OrvexCore::Game::Controllers
