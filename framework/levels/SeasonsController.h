#pragma once

#include <memory>

#include "engine/di/Roles.h"
#include "framework/controllers/CoreController.h"
#include "framework/levels/StepModel.h"

namespace OrvexCore::Game::Levels {

class LevelManager;

// Where the running level stands in its season: step = its place in the season, total = the season's size.
class SeasonsController : public Controllers::CoreController, public engine::IInitializable {
public:
    void Inject(engine::Injector& injector) override;
    void Initialize() override;

    LevelManager* levelManager = nullptr;
    std::unique_ptr<Models::StepModel> stepModel;
};

}  // namespace OrvexCore::Game::Levels
