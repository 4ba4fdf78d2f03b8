#include "framework/controllers/StateListener.h"

#include "framework/controllers/StateMachineSignals.h"

namespace OrvexCore::Game::States {

using Switch = Misc::OCSgnl::StateMachineSignals::Switch;

StateListener::StateListener(OrvexSignals::SignalHub& hub, std::string stateId)
    : _hub(&hub), _stateId(std::move(stateId)) {}

StateListener::~StateListener() {
    EnableListen(false);
}

void StateListener::EnableListen(bool enable) {
    if (enable) {
        _subscription = _hub->Get<Switch>().On({this, &StateListener::OnSwitch}, true);
    } else if (_subscription && _subscription->IsAddedToSignal()) {
        // Through the callback rather than the hub: it knows when the hub's signal is already gone.
        _subscription->Off();
    }
}

void StateListener::OnSwitch(State* state) {
    onStateSet.Dispatch(state && state->id() == _stateId);
}

}  // namespace OrvexCore::Game::States
