/*
 * Runs the engine in whole frames, by count, by duration or until a condition holds.
 */
#include "engine/platform/core/HeadlessDriver.h"

#include <cmath>

#include "engine/scene/Engine.h"

namespace engine {

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->Frame(frameSeconds_);
        ++framesStepped_;
    }
}

void HeadlessDriver::RunSeconds(double seconds) {
    // The small subtraction keeps rounding noise from adding a frame: a quotient of 60.0000000001
    // gives 60, while 60.5 gives 61.
    Step(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9)));
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

}  // namespace engine
