#pragma once

#include "engine/math/Vector2.h"
#include "framework/input/IJoystickAgent.h"

namespace OrvexCore::Game::Controls {

// A joystick agent on the screen (its drawing): where the stick's origin is, and its direction.
class IJoystickScreenAgent : public virtual IJoystickAgent {
public:
    virtual void UpdateJoystickPosition(engine::Vector2 position) = 0;
    virtual void UpdateJoystickDirection(engine::Vector2 direction) = 0;
};

}  // namespace OrvexCore::Game::Controls
