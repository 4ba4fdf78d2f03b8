/*
 * Adds the level facade and the signal hub to a state-switched controller, filling both after the
 * base class has taken its own members.
 */
#pragma once

#include "engine/di/Injector.h"
#include "framework/controllers/ControllerSwitchableByState.h"
#include "framework/signals/SignalHub.h"

namespace OrvexCore::Game::Controllers {

// A level-bound controller that game states switch on and off.
template <class TLevelFacade>
class ControllerInternalSwitchableByState : public ControllerSwitchableByState {
public:
    void Inject(engine::Injector& injector) override {
        ControllerSwitchableByState::Inject(injector);
        injector.Get(levelFacade);
        injector.Get(hub);
    }

    // Injected.
    TLevelFacade* levelFacade = nullptr;
    OrvexSignals::SignalHub* hub = nullptr;

    // Needs levelFacade injected first; decltype(auto) passes on a reference from the facade
    // without copying the level.
    decltype(auto) level() const { return levelFacade->level(); }
};

}  // namespace OrvexCore::Game::Controllers
