#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "framework/input/IJoystickWorldAgent.h"

namespace arcade {

// The player's ball: rolls along the joystick's world direction at its speed, sliding along the walls.
class Ball : public engine::Behaviour, public OrvexCore::Game::Controls::IJoystickWorldAgent {
public:
    float speed = 4.0f;

    void JoystickStartUsing() override { steering_ = true; }
    void JoystickStopUsing() override;
    void UpdateJoystickDirection(engine::Vector3 direction) override;

    engine::Vector3 direction() const { return direction_; }

protected:
    void Update() override;

private:
    bool steering_ = false;
    engine::Vector3 direction_;
};

}  // namespace arcade
