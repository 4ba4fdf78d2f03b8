#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/input/Stiffness.h"
#include "framework/settings/Settings.h"

namespace OrvexCore::Game::Controls {

// The floating joystick's tuning: the asset "Settings/JoystickSettings".
class JoystickSettings : public Game::Settings::Settings<JoystickSettings> {
public:
    bool useLastDirection = true;
    engine::Vector2 defaultDirection{0.0f, -1.0f};
    bool clampAngles = false;
    engine::Vector2 origin{0.0f, 1.0f};
    // Degrees, signed counter-clockwise from `origin`.
    engine::Vector2 angleMinMax{-180.0f, 180.0f};
    bool activateAtStart = true;
    // Comma-separated state ids of the level's state machine.
    std::string activateOnState;
    std::string deactivateOnState;
    // Canvas units.
    float radius = 40.0f;
    // Screen pixels the finger must move before the joystick acts.
    float offsetToEnable = 5.0f;
    bool followWhenOutside = true;
    // Euler degrees that turn the screen plane into the world plane.
    engine::Vector3 rotateScreenToWorld{90.0f, 0.0f, 0.0f};
    Stiffness stiffness = Stiffness::None;

    void Read(const Game::Settings::SettingsReader& reader);
};

}  // namespace OrvexCore::Game::Controls
