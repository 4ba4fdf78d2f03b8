#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace hotel {

// Runs actions after a delay of game time; pending actions die with the timer's object.
class Timer : public engine::Behaviour {
public:
    // Returns at once; the action runs `delay` seconds of unpaused game time later, never in this frame.
    void ExecuteWithDelay(std::function<void()> action, float delay);

private:
    engine::Routine Delayed(std::function<void()> action, float delay);
};

}  // namespace hotel
