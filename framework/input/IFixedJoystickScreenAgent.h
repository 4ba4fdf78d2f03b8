#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "framework/input/IJoystickAgent.h"

namespace OrvexCore::Game::Controls {

// A joystick drawn at a fixed place, taking only touches that start inside it.
class IFixedJoystickScreenAgent : public virtual IJoystickAgent {
public:
    virtual const std::string& id() const = 0;
    virtual bool IsPointerInside(engine::Vector2 position) const = 0;
    virtual void UpdateJoystickDirection(engine::Vector2 direction) = 0;
};

}  // namespace OrvexCore::Game::Controls
