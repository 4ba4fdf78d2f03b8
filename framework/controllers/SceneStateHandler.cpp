/*
 * Switches the scene's controllers when the state machine reports a new state. Switchables arrive
 * by injection or through AddSwitchables, and OnSwitch asks each whether the state's id is in its
 * lists.
 */
#include "framework/controllers/SceneStateHandler.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "framework/controllers/StateMachineSignals.h"

namespace OrvexCore::Game::Controllers {

SceneStateHandler::~SceneStateHandler() {
    // The callback is bound to this object, so it must be removed before the object goes.
    if (_subscription && _subscription->IsAddedToSignal()) _subscription->Off();
}

void SceneStateHandler::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.GetAll(switchablesByState);
}

void SceneStateHandler::Construct() {
    AddSwitchables(switchablesByState);
    if (hub) {
        _subscription = hub->Get<Misc::OCSgnl::StateMachineSignals::Switch>().On(
            {this, &SceneStateHandler::OnSwitch}, true);
    }
}

void SceneStateHandler::AddSwitchable(ISwitchableByState* switchable) {
    if (!switchable ||
        std::find(_switchables.begin(), _switchables.end(), switchable) != _switchables.end()) {
        return;
    }
    _switchables.push_back(switchable);
}

void SceneStateHandler::AddSwitchables(const std::vector<ISwitchableByState*>& switchables) {
    for (ISwitchableByState* switchable : switchables) AddSwitchable(switchable);
}

void SceneStateHandler::OnSwitch(States::State* state) {
    if (!state) return;
    const std::string id = state->id();
    // Works on a copy, so a switchable added from a callback cannot disturb the loops; it joins at
    // the next switch.
    std::vector<ISwitchableByState*> ordered = _switchables;
    // Stable, so equal priorities keep the order of adding: 0, 5, 0 becomes 5, first 0, second 0.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ISwitchableByState* a, const ISwitchableByState* b) {
                         return a->priority() > b->priority();
                     });
    for (ISwitchableByState* switchable : ordered) {
        if (switchable->HasDeactivationState(id)) switchable->Deactivate();
    }
    // A separate pass, so deactivations are done before the first activation; a switchable listing
    // the state in both is activated last.
    for (ISwitchableByState* switchable : ordered) {
        if (switchable->HasActivationState(id)) switchable->Activate();
    }
}

}  // namespace OrvexCore::Game::Controllers
