#pragma once

#include "framework/controllers/InSceneController.h"
#include "framework/levels/LevelTime.h"

namespace OrvexCore::Game::Composition {
class SceneLoader;
}

namespace OrvexCore::Game::Levels {

class Level;
class LevelManager;

// Follows the life of its level: times it, moves the saved level number on a story level's results and
// reloads the scene on next, restart and skip.
class LevelController : public Controllers::InSceneController {
public:
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    Composition::SceneLoader* sceneLoader = nullptr;
    LevelManager* levelManager = nullptr;
    Level* level = nullptr;
    LevelTime time;

private:
    void ReloadScene();
};

}  // namespace OrvexCore::Game::Levels
