#include "arcade/Coin.h"

#include "arcade/Ball.h"
#include "engine/physics/Collider.h"

namespace arcade {

void Coin::OnTriggerEnter(engine::Collider& other) {
    if (collected_ || !other.gameObject().GetComponent<Ball>()) return;
    // Set before the event, so that listeners already see the coin as collected and a repeated
    // trigger is ignored.
    collected_ = true;
    gameObject().SetActive(false);
    Collected.Invoke(*this);
}

}  // namespace arcade
