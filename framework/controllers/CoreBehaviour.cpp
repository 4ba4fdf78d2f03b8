#include "framework/controllers/CoreBehaviour.h"

#include "engine/runtime/Engine.h"

namespace OrvexCore::Game::Behaviours {

OrvexSignals::TheSignal<>& CoreBehaviour::onDestroy() {
    if (!_onDestroy) _onDestroy = std::make_unique<OrvexSignals::TheSignal<>>();
    return *_onDestroy;
}

void CoreBehaviour::Destroy(float delay) {
    if (_isDestroyed) return;
    _isDestroyed = true;
    engine().Destroy(&gameObject(), delay);
}

void CoreBehaviour::OnDestroy() {
    _isDestroyed = true;
    if (!_onDestroy) return;
    // Moved out first, so that a handler asking for onDestroy again gets a fresh, unfired signal.
    std::unique_ptr<OrvexSignals::TheSignal<>> signal = std::move(_onDestroy);
    signal->Dispatch();
}

}  // namespace OrvexCore::Game::Behaviours
