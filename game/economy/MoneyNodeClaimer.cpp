/*
 * Turns a player standing on a bill into a claim. The trigger callbacks only record whether a
 * player is inside; Update counts out the pickup delay and then tries the claim, so someone who
 * arrives early and stays gets the bill when the delay ends.
 */
#include "game/economy/MoneyNodeClaimer.h"

#include "engine/di/Injector.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "game/characters/Player.h"
#include "game/economy/MoneyNode.h"

namespace hotel {

void MoneyNodeClaimer::Inject(engine::Injector& injector) {
    injector.Get(_player);
}

void MoneyNodeClaimer::Update() {
    // An occupant can vanish without an exit callback, which would leave the flag set.
    if (!_occupancy.DropVanished().empty() && _occupancy.empty()) _isPlayerInside = false;
    if (_wastedTime < _pickupDelay) {
        _wastedTime += engine().time().deltaTime();
    } else if (_isPlayerInside) {
        TryTake();
    }
}

void MoneyNodeClaimer::TryTake() {
    if (_wastedTime < _pickupDelay || _claimed || !_player || !_moneyNode) return;
    _moneyNode->Claim(*_player);
    // Update calls this each frame while the player stays; the flag makes later calls return
    // early.
    _claimed = true;
}

void MoneyNodeClaimer::OnTriggerEnter(engine::Collider& other) {
    auto* player = other.GetComponent<Player>();
    if (!player) return;
    _occupancy.DropVanished();
    _occupancy.Enter(other, *player);
    _isPlayerInside = true;
}

void MoneyNodeClaimer::OnTriggerExit(engine::Collider& other) {
    if (!other.GetComponent<Player>()) return;
    if (_occupancy.Exit(other)) _isPlayerInside = false;
}

}  // namespace hotel
