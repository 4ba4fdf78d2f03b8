#pragma once

#include "engine/di/IInjectable.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class IInstantiator;
class Template;
class Transform;
}  // namespace engine

namespace hotel {

// Drops bills on the floor behind a walking character (a VIP guest): each one hops sideways and lands.
class MoneyDropper : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    const engine::Template* _moneyNodeTemplate = nullptr;
    engine::Transform* _spawnPoint = nullptr;
    // Range of the sideways throw along world x.
    engine::Vector2 _xDeltaRange;
    float _dropDelay = 0.0f;
    float _duration = 0.0f;
    float _heightOffset = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetInstantiator(engine::IInstantiator* instantiator) { _container = instantiator; }

    // Drops one bill now and one every drop delay until stopped.
    void StartDrop();
    // The running drop ends at its next step.
    void StopDrop() { _isDropping = false; }
    bool IsDropping() const { return _isDropping; }

private:
    engine::Routine Drop();
    void DropOne();

    engine::IInstantiator* _container = nullptr;
    bool _isDropping = false;
    engine::RoutineHandle _dropRoutine;
};

}  // namespace hotel
