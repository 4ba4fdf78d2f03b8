#pragma once

#include "engine/math/Vector3.h"
#include "framework/input/IJoystickAgent.h"

namespace OrvexCore::Game::Controls {

// A joystick agent in the world (what it steers): the direction on the world plane.
class IJoystickWorldAgent : public virtual IJoystickAgent {
public:
    virtual void UpdateJoystickDirection(engine::Vector3 direction) = 0;
};

}  // namespace OrvexCore::Game::Controls
