/*
 * Drops bills at a fixed rhythm from a coroutine governed by one flag. `StartDrop` sets the flag,
 * and the loop makes a bill, waits and looks at the flag again, so a stop takes effect after the
 * current wait. Each bill gets all its tweens when it is created and is not tracked afterwards.
 */
#include "game/economy/MoneyDropper.h"

#include <algorithm>

#include "engine/di/IInstantiator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace hotel {

void MoneyDropper::Inject(engine::Injector& injector) {
    injector.Get(_container);
}

void MoneyDropper::StartDrop() {
    _isDropping = true;
    // Restarting while the last drop still waits keeps that one going instead of doubling the rate.
    if (!_dropRoutine.running()) _dropRoutine = StartRoutine(Drop());
}

engine::Routine MoneyDropper::Drop() {
    while (_isDropping) {
        DropOne();
        co_await engine::WaitForSeconds{_dropDelay};
    }
}

void MoneyDropper::DropOne() {
    if (!_moneyNodeTemplate) {
        engine::Log::Error("Money dropper '" + name() + "' has no bill template");
        // Ends the loop, so a missing template is not reported again after every delay.
        _isDropping = false;
        return;
    }
    const engine::Vector3 position = (_spawnPoint ? _spawnPoint : &transform())->position();
    const engine::Quaternion rotation = engine::Quaternion::identity();
    engine::GameObject* bill = _container ? _container->Instantiate(*_moneyNodeTemplate, position, rotation)
                                          : engine().Instantiate(*_moneyNodeTemplate, position, rotation);
    if (!bill) return;
    engine::Transform& t = bill->transform();
    auto& tweens = engine().tweens();
    t.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    tweens.Scale(t, engine::Vector3(1.0f, 1.0f, 1.0f), _duration);
    // The range may be entered either way round: x 1 and y -1 still give a throw between -1 and 1.
    const float low = std::min(_xDeltaRange.x, _xDeltaRange.y);
    const float high = std::max(_xDeltaRange.x, _xDeltaRange.y);
    tweens.MoveX(t, position.x + engine().random().Range(low, high), _duration);
    const float half = _duration * 0.5f;
    // The hop has two halves under one sideways move: with a duration of 1 s, the bill rises until
    // 0.5 s, and the delayed second tween then brings it back to its starting height.
    tweens.MoveY(t, position.y + _heightOffset, half);
    tweens.MoveY(t, position.y, half).SetDelay(half);
}

}  // namespace hotel
