#pragma once

#include "engine/di/Injector.h"
#include "framework/controllers/InSceneController.h"

namespace OrvexCore::Game::Controllers {

// A scene controller bound to the running level, reached through the level's facade.
template <class TLevelFacade>
class ControllerInternal : public InSceneController {
public:
    void Inject(engine::Injector& injector) override {
        InSceneController::Inject(injector);
        injector.Get(levelFacade);
    }

    // Injected: the facade of the level this controller belongs to.
    TLevelFacade* levelFacade = nullptr;

    decltype(auto) level() const { return levelFacade->level(); }
};

}  // namespace OrvexCore::Game::Controllers
