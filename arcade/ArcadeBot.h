#pragma once

#include <optional>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Engine;
class ScriptedInput;
}  // namespace engine

namespace arcade {

// Plays the arcade as a player would, through the touch joystick only: each frame it finds the path to
// the nearest coin left and holds a finger dragged towards the next cell on it. `skill` below 1 makes it
// dawdle (a share of frames without steering), so that it loses some levels. On a level-end window it
// taps to go on.
class ArcadeBot {
public:
    ArcadeBot(engine::Engine& engine, engine::ScriptedInput& input, float skill = 1.0f);

    // Call once a frame, before stepping the engine.
    void Act();

private:
    bool EndWindowShown() const;
    std::optional<engine::Vector3> NextWaypoint() const;
    void Hold(engine::Vector2 direction);
    void Lift();

    engine::Engine* engine_;
    engine::ScriptedInput* input_;
    float skill_;
    bool pressed_ = false;
    engine::Vector2 from_{540.0f, 700.0f};
    engine::Vector2 held_;
    bool tapping_ = false;
    int waited_ = 0;
};

}  // namespace arcade
