#pragma once

namespace OrvexCore::Game::Controls {

// Anything that shows or acts on the joystick: told when a touch starts and stops using it.
class IJoystickAgent {
public:
    virtual ~IJoystickAgent() = default;
    virtual void JoystickStartUsing() = 0;
    virtual void JoystickStopUsing() = 0;
};

}  // namespace OrvexCore::Game::Controls
