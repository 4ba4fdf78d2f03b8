/*
 * Pays out a bill once and sends it flying to the player. `Claim` dispatches the amount right
 * away, so the payment does not wait for the flight. Moving, shrinking and the delayed destruction
 * then run side by side, all timed by `_duration`.
 */
#include "game/economy/MoneyNode.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/haptics/IHapticService.h"
#include "game/characters/Player.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"

namespace hotel {

void MoneyNode::Inject(engine::Injector& injector) {
    injector.Get(_hapticService);
    injector.Get(_signalHub);
}

void MoneyNode::Claim(Player& player) {
    // The bill stays in the scene while it flies, and a second claim in that time would pay its
    // amount again.
    if (_claimed) return;
    _claimed = true;
    engine::Transform* target = player.MoneyPoint();
    if (!target) {
        engine::Log::Error("Player '" + player.name() + "' has no money point; the bill flies to the player");
        target = &player.transform();
    }
    StartRoutine(Fly(target));
    engine().tweens().Scale(transform(), engine::Vector3(0.0f, 0.0f, 0.0f), _duration);
    if (_signalHub) {
        _signalHub->Get<Signals::EarnMoney>().Dispatch(_amount);
    } else {
        engine::Log::Error("Bill '" + name() + "' has no signal hub; its money is lost");
    }
    engine().Destroy(&gameObject(), _duration);
}

engine::Routine MoneyNode::Fly(engine::Handle<engine::Transform> target) {
    const engine::Vector3 start = transform().position();
    engine::Vector3 end = target ? target->position() : start;
    float t = 0.0f;
    // The last step lands in the frame in which the time runs out, before the bill's timed destruction.
    while (true) {
        // Follows a moving player; if the target is destroyed in flight, the bill heads for its
        // last known position.
        if (target) end = target->position();
        // At 0.25 s of a 0.5 s flight the bill is halfway between its fixed start and the target's
        // present place. A duration of 0 counts as finished and avoids dividing by zero.
        const float progress = _duration > 0.0f ? std::min(t / _duration, 1.0f) : 1.0f;
        transform().SetPosition(start + (end - start) * progress);
        t += engine().time().deltaTime();
        if (t > _duration) break;
        co_await engine::NextFrame{};
    }
    if (_hapticService) _hapticService->Selection();
}

}  // namespace hotel
