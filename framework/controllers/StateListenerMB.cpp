/*
 * Ties a StateListener to the component's enabled state and passes only its true answers on to the
 * scene event.
 */
#include "framework/controllers/StateListenerMB.h"

#include "engine/di/Injector.h"

namespace OrvexCore::Game::States {

void StateListenerMB::InjectMembers(engine::Injector& injector) {
    InjCoreBehaviour::InjectMembers(injector);
    injector.Get(hub);
}

void StateListenerMB::Construct() {
    if (!hub) return;
    _listener = std::make_unique<StateListener>(*hub, stateId);
    _listener->onStateSet.On([this](bool isSet) {
        if (isSet) onStateSet.Invoke();
    });
    // An enable that came before construction found no listener to switch on, so it is made up for
    // here.
    if (isActiveAndEnabled()) _listener->EnableListen(true);
}

void StateListenerMB::OnEnable() {
    if (_listener) _listener->EnableListen(true);
}

void StateListenerMB::OnDisable() {
    if (_listener) _listener->EnableListen(false);
}

}  // namespace OrvexCore::Game::States
