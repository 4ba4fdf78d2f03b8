#include "arcade/Ball.h"

#include "engine/physics/CharacterController.h"
#include "engine/runtime/Engine.h"

namespace arcade {

void Ball::JoystickStopUsing() {
    steering_ = false;
    direction_ = engine::Vector3();
}

void Ball::UpdateJoystickDirection(engine::Vector3 direction) {
    // The maze is flat: only the ground-plane part of the direction rolls the ball.
    direction_ = {direction.x, 0.0f, direction.z};
}

void Ball::Update() {
    if (!steering_ || direction_ == engine::Vector3()) return;
    const engine::Vector3 motion = direction_ * (speed * engine().time().deltaTime());
    if (auto* body = GetComponent<engine::CharacterController>()) {
        body->Move(motion);
    } else {
        transform().SetPosition(transform().position() + motion);
    }
}

}  // namespace arcade
