/*
 * Keeps the two state lists of a switchable controller and turns Activate and Deactivate calls
 * into the subclass hooks. A list that was never filled matches no state.
 */
#include "framework/controllers/ControllerSwitchableByState.h"

#include <algorithm>

#include "engine/events/Log.h"

namespace OrvexCore::Game::Controllers {

bool ControllerSwitchableByState::HasActivationState(const std::string& state) const {
    return Contains(_activationStates, state);
}

bool ControllerSwitchableByState::HasDeactivationState(const std::string& state) const {
    return Contains(_deactivationStates, state);
}

void ControllerSwitchableByState::AddActivationStates(const std::vector<std::string>& states) {
    Append(_activationStates, states);
}

void ControllerSwitchableByState::AddDeactivationStates(const std::vector<std::string>& states) {
    Append(_deactivationStates, states);
}

void ControllerSwitchableByState::Activate() {
    // With the guard on, repeated calls neither count nor reach the hook.
    if (_denyMultipleCall && _isActive) return;
    // Updated before the hook, which therefore already sees the new flag and count.
    _isActive = true;
    ++_activateCount;
    ActivateInternal();
}

void ControllerSwitchableByState::Deactivate() {
    if (_denyMultipleCall && !_isActive) return;
    _isActive = false;
    ++_deactivateCount;
    DeactivateInternal();
}

bool ControllerSwitchableByState::Contains(const StateList& list, const std::string& state) {
    return list && std::find(list->begin(), list->end(), state) != list->end();
}

void ControllerSwitchableByState::Append(StateList& list, const std::vector<std::string>& states) {
    if (!list) list.emplace();
    for (const std::string& state : states) {
        // Checked against the growing list, so repeats within `states` are caught too: adding A,
        // B, A to an empty list leaves A, B and logs one warning.
        if (Contains(list, state)) {
            engine::Log::Warning("Already has state " + state);
            continue;
        }
        list->push_back(state);
    }
}

}  // namespace OrvexCore::Game::Controllers
