#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

namespace hotel {

// A short back-and-forth shake of an object along one axis, always measured from where it stood at wake.
class Shaker : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Transform* _target = nullptr;
    float _oneShakeDuration = 0.0f;
    float _shakeDelta = 0.0f;
    engine::Vector3 _shakeDirection;
    float _shakeCount = 0.0f;

    bool IsShaking() const { return _isShaking; }
    // Ignored while a shake runs.
    void Shake();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Shaking();

    bool _isShaking = false;
    engine::Vector3 _startPosition;
};

}  // namespace hotel
