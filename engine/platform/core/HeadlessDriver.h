#pragma once

#include <functional>

namespace engine {

class Engine;

// Steps an engine in fixed frames with no window: tests, the bot and benchmarks.
class HeadlessDriver {
public:
    explicit HeadlessDriver(Engine& engine, double frameSeconds = 1.0 / 60.0)
        : engine_(&engine), frameSeconds_(frameSeconds) {}

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of frame time have passed.
    void RunSeconds(double seconds);
    // Steps until the condition holds, at most `maxFrames` frames; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    double frameSeconds() const { return frameSeconds_; }
    long framesStepped() const { return framesStepped_; }

private:
    Engine* engine_;
    double frameSeconds_;
    long framesStepped_ = 0;
};

}  // namespace engine
