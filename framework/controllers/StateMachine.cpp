/*
 * Finds states by their runtime type and makes them current. Initialization enters the first held
 * state through the same path as any later switch, so it is announced on the hub as well.
 */
#include "framework/controllers/StateMachine.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "framework/controllers/StateMachineSignals.h"

namespace OrvexCore::Game::States {

void StateMachine<>::Inject(engine::Injector& injector) {
    injector.Get(hub);
}

void StateMachine<>::Initialize() {
    if (_states.empty()) {
        engine::Log::Error("Couldn't find a state");
        return;
    }
    // typeid on a reference to a polymorphic object gives the concrete state's type, not State.
    const State& first = *_states.front();
    SetState(std::type_index(typeid(first)));
}

void StateMachine<>::SetState(std::type_index type) {
    auto it = std::find_if(_states.begin(), _states.end(), [&](const std::unique_ptr<State>& candidate) {
        const State& s = *candidate;
        return std::type_index(typeid(s)) == type;
    });
    // Looked for before comparing with the current state, which is none until the first switch.
    if (it == _states.end()) {
        engine::Log::Error("Couldn't find a state");
        return;
    }
    State* found = it->get();
    if (found == _state) {
        engine::Log::Error("State " + found->id() + " is already set.");
        return;
    }
    // Stored before the dispatch, so that a listener asking for state() already sees the new one.
    _state = found;
    engine::Log::Info("[State Machine] Set state: <b>" + found->id() + "</b>");
    if (hub) hub->Get<Misc::OCSgnl::StateMachineSignals::Switch>().Dispatch(found);
}

}  // namespace OrvexCore::Game::States
