/*
 * Fetches the scene's signal hub for controllers that build on this base.
 */
#include "framework/controllers/InSceneController.h"

#include "engine/di/Injector.h"

namespace OrvexCore::Game::Controllers {

void InSceneController::Inject(engine::Injector& injector) {
    injector.Get(hub);
}

}  // namespace OrvexCore::Game::Controllers
