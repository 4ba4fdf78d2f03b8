#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/di/Roles.h"
#include "framework/controllers/State.h"
#include "framework/signals/SignalHub.h"

namespace engine {
class Injector;
}

namespace OrvexCore::Game::States {

template <class... TStates>
class StateMachine;

// Switches between named game states and announces each switch on the hub. StateMachine<> is the base;
// StateMachine<A, B> and its longer forms hold one new instance of each state type, in order, and
// start in the first once initialized.
template <>
class StateMachine<> : public engine::IInitializable {
public:
    virtual void Inject(engine::Injector& injector);
    // Called by the container: enters the first state.
    void Initialize() override;
    void SetState(std::type_index type);
    template <class T>
    void SetState() {
        SetState(std::type_index(typeid(T)));
    }

    State* state() const { return _state; }
    const std::vector<std::unique_ptr<State>>& states() const { return _states; }

    // Injected: the hub that hears of every switch.
    OrvexSignals::SignalHub* hub = nullptr;

protected:
    StateMachine() = default;

    std::vector<std::unique_ptr<State>> _states;

private:
    State* _state = nullptr;
};

template <class... TStates>
class StateMachine : public StateMachine<> {
    static_assert(sizeof...(TStates) >= 2 && sizeof...(TStates) <= 4,
                  "a state machine has two to four states");

protected:
    StateMachine() { (_states.push_back(std::make_unique<TStates>()), ...); }
};

}  // namespace OrvexCore::Game::States
