/*
 * Stops the money drop of whatever enters the trigger; colliders without a dropper are ignored.
 */
#include "game/economy/MoneyDropStopper.h"

#include "engine/physics/Collider.h"
#include "game/economy/MoneyDropper.h"

namespace hotel {

void MoneyDropStopper::OnTriggerEnter(engine::Collider& other) {
    if (auto* dropper = other.GetComponent<MoneyDropper>()) dropper->StopDrop();
}

}  // namespace hotel
