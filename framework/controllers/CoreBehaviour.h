#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Behaviours {

// Base of the framework's scene components: a signal for its destruction, a destroy that runs once,
// and a validate hook for components that lay themselves out.
class CoreBehaviour : public engine::Behaviour {
public:
    // Dispatched when the engine destroys the object; made on first use.
    OrvexSignals::TheSignal<>& onDestroy();
    bool isDestroyed() const { return _isDestroyed; }

    // Destroys the object after `delay` seconds of game time; later calls do nothing.
    virtual void Destroy(float delay);
    void Validate() { ValidateInternal(false); }
    void Validate(bool animate) { ValidateInternal(animate); }

protected:
    void OnDestroy() override;
    virtual void ValidateInternal(bool) {}

private:
    std::unique_ptr<OrvexSignals::TheSignal<>> _onDestroy;
    bool _isDestroyed = false;
};

}  // namespace OrvexCore::Game::Behaviours
