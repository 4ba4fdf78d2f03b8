#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "framework/input/IJoystickAgent.h"

namespace OrvexCore::Game::Controls {

// What a fixed joystick of the same id steers in the world.
class IFixedJoystickWorldAgent : public virtual IJoystickAgent {
public:
    virtual const std::string& id() const = 0;
    virtual void UpdateJoystickDirection(engine::Vector3 direction) = 0;
};

}  // namespace OrvexCore::Game::Controls
