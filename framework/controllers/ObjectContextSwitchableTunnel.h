#pragma once

#include <vector>

#include "engine/di/Injector.h"
#include "framework/controllers/CoreController.h"
#include "framework/controllers/ISwitchableByState.h"
#include "framework/controllers/SceneStateHandler.h"

namespace OrvexCore::Game::Controllers {

// Hands the switchables bound in an object's sub-context to the scene's state handler.
class ObjectContextSwitchableTunnel : public CoreController {
public:
    void Inject(engine::Injector& injector) override {
        injector.Get(sceneStateHandler);
        injector.GetAll(switchableByStates);
    }
    void Construct() override {
        if (sceneStateHandler) sceneStateHandler->AddSwitchables(switchableByStates);
    }

    // Injected.
    SceneStateHandler* sceneStateHandler = nullptr;
    std::vector<ISwitchableByState*> switchableByStates;
};

}  // namespace OrvexCore::Game::Controllers
