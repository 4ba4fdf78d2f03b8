#pragma once

#include "engine/save/SaveStore.h"
#include "framework/controllers/CoreController.h"
#include "framework/saves/LastRunAppVersionController.h"

namespace OrvexCore::Game::Controllers {

// Backs up the save file on the first run after an update, before the new version changes it further.
class SavesBackupController : public CoreController {
public:
    SavesBackupController() = default;
    SavesBackupController(LastRunAppVersionController& lastRunAppVersionController, engine::SaveStore& store)
        : _lastRunAppVersionController(&lastRunAppVersionController), _store(&store) {}

    void Inject(engine::Injector& injector) override;
    void Construct() override;

private:
    LastRunAppVersionController* _lastRunAppVersionController = nullptr;
    engine::SaveStore* _store = nullptr;
};

}  // namespace OrvexCore::Game::Controllers
