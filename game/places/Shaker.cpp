#include "game/places/Shaker.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace hotel {

void Shaker::Awake() {
    if (_target) _startPosition = _target->position();
}

// The routine dies with the object; a shake cut short must not block every later one.
void Shaker::OnDisable() {
    _isShaking = false;
}

void Shaker::Shake() {
    if (_isShaking || !_target || !gameObject().activeInHierarchy()) return;
    StartRoutine(Shaking());
}

engine::Routine Shaker::Shaking() {
    _isShaking = true;
    float direction = 1.0f;
    for (int i = 1; static_cast<float>(i) < _shakeCount; ++i) {
        engine().tweens().Move(*_target, _startPosition + _shakeDirection * (_shakeDelta * direction),
                               _oneShakeDuration);
        direction = -direction;
        co_await engine::WaitForSeconds{_oneShakeDuration};
    }
    engine().tweens().Move(*_target, _startPosition, _oneShakeDuration * 0.5f);
    _isShaking = false;
}

}  // namespace hotel
