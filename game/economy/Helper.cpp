#include "game/economy/Helper.h"

#include <string>

#include "engine/events/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "game/characters/NpcMovement.h"

namespace hotel {

engine::NavMeshAgent* Helper::Agent() const {
    return _movement ? _movement->Agent() : nullptr;
}

void Helper::Start() {
    if (_employAtStart) Employ();
}

// The employment runs on game time, so a popup that pauses the game pauses it too.
void Helper::Update() {
    if (!_isEmployed || !_limitedEmployTime) return;
    _remaining -= engine().time().deltaTime();
    if (_remaining <= 0.0f) Dismiss();
}

void Helper::Employ() {
    _isEmployed = true;
    _remaining = _duration;
    Employed.Invoke();
    OnEmploy();
}

void Helper::Dismiss() {
    _isEmployed = false;
    _remaining = 0.0f;
    WalkTo(_startPosition, "start position");
    Dismissed.Invoke();
    OnDismiss();
}

bool Helper::WalkTo(const engine::Transform* target, const std::string& what) {
    engine::NavMeshAgent* agent = Agent();
    if (agent && target && agent->SetDestination(target->position())) return true;
    // One line per place it cannot reach, not one per frame it tries.
    if (_lastUnreachable != what) {
        _lastUnreachable = what;
        engine::Log::Error("Helper '" + name() + "' has no route to its " + what +
                           (agent ? (target ? std::string(" (no walkable path)") : std::string(" (not set)"))
                                  : std::string(" (no navigation agent)")) +
                           "; it stays where it is");
    }
    return false;
}

}  // namespace hotel
