#pragma once

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Container;
}

namespace OrvexCore::Game::Levels {

class LevelManager;

// On the scene's context object: when it starts, the pre-project context is initialised (once per
// engine) and the level manager picks, loads and runs the scene's level, under this object.
class SceneContextRunner : public engine::Behaviour, public engine::IInjectable {
public:
    void Inject(engine::Injector& injector) override;

    LevelManager* levelManager = nullptr;
    engine::Container* sceneContext = nullptr;

protected:
    void Start() override;
};

}  // namespace OrvexCore::Game::Levels
