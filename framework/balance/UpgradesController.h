/*
 * Declares the owner of the upgrade models, which the window and the availability check share, so
 * both see the same level and price for an id.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/balance/UpgradePropertyModel.h"
#include "framework/controllers/CoreController.h"

namespace engine {
class SaveStore;
}

namespace OrvexCore::Game::Controllers {

// Keeps one model per upgrade property, made the first time its configuration is asked for.
class UpgradesController : public CoreController {
public:
    UpgradesController() = default;
    explicit UpgradesController(engine::SaveStore& store) : _store(&store) {}

    void Inject(engine::Injector& injector) override;

    Models::UpgradePropertyModel& GetModel(const Balance::UpgradePropertyDataConfig& config);
    // Adds a model without looking for an existing one with the same id; GetModel does that search
    // first.
    Models::UpgradePropertyModel& CreateModel(const Balance::UpgradePropertyDataConfig& config);

    const std::vector<std::unique_ptr<Models::UpgradePropertyModel>>& models() const { return _models; }

private:
    engine::SaveStore* _store = nullptr;
    // Held by pointer so that references handed out stay valid when the vector grows.
    std::vector<std::unique_ptr<Models::UpgradePropertyModel>> _models;
};

}  // namespace OrvexCore::Game::Controllers
