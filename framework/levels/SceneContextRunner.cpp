/*
 * Starts the scene's level once injection has supplied the container and, if bound, the level
 * manager. Inject must run before Start, which reports an error when no container was stored.
 */
#include "framework/levels/SceneContextRunner.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/composition/PreProjectContext.h"
#include "framework/levels/LevelManager.h"

namespace OrvexCore::Game::Levels {

void SceneContextRunner::Inject(engine::Injector& injector) {
    injector.TryGet(levelManager);
    sceneContext = &injector.container();
}

void SceneContextRunner::Start() {
    Composition::PreProjectContext::instance(engine()).Initialize();
    // The shared instance is looked up after Initialize, so one that first appears during that
    // call is still found.
    LevelManager* manager = levelManager ? levelManager : LevelManager::instance();
    if (!manager || !sceneContext) {
        engine::Log::Error("SceneContextRunner: there is no level manager; no level is started.");
        return;
    }
    manager->StartScene(*sceneContext, &transform());
}

}  // namespace OrvexCore::Game::Levels
