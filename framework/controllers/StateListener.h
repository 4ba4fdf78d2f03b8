#pragma once

#include <memory>
#include <string>

#include "framework/controllers/State.h"
#include "framework/signals/SignalHub.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::States {

// Answers, on every state switch of its hub, whether the new state is the one it listens for.
class StateListener {
public:
    StateListener(OrvexSignals::SignalHub& hub, std::string stateId);
    ~StateListener();
    StateListener(const StateListener&) = delete;
    StateListener& operator=(const StateListener&) = delete;

    // Subscribes to the hub's state switches (once, however often asked) or unsubscribes.
    void EnableListen(bool enable);
    const std::string& stateId() const { return _stateId; }

    // True when the listened-for state has become current, false on a switch to any other.
    OrvexSignals::TheSignalBool onStateSet;

private:
    void OnSwitch(State* state);

    OrvexSignals::SignalHub* _hub;
    std::string _stateId;
    std::shared_ptr<OrvexSignals::ABaseSignal<OrvexSignals::Delegate<State*>>::Callback> _subscription;
};

}  // namespace OrvexCore::Game::States
