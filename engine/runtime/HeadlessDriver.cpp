/*
 * Runs an engine without a window by handing the shared run loop a headless platform and a fixed
 * frame length.
 */
#include "engine/runtime/HeadlessDriver.h"

#include <cmath>

namespace engine {

namespace {
WindowOptions FixedSteps(double frameSeconds) {
    WindowOptions options;
    options.frameSeconds = frameSeconds;
    options.noWindowHint.clear();
    return options;
}
}  // namespace

HeadlessDriver::HeadlessDriver(Engine& engine, double frameSeconds)
    : frameSeconds_(frameSeconds), loop_(engine, platform_, FixedSteps(frameSeconds)) {
    loop_.Start();
}

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) loop_.Step();
}

void HeadlessDriver::RunSeconds(double seconds) {
    // The small slack absorbs division error: a quotient a hair above 60 still gives 60 frames,
    // while 60.5 gives 61.
    const double frames = std::ceil(seconds / frameSeconds_ - 1e-9);
    for (double i = 0; i < frames; ++i) loop_.Step();
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // The last frame may have met the condition.
    return condition();
}

}  // namespace engine
