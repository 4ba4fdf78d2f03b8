#pragma once

#include <functional>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/RunLoop.h"

namespace engine {

class Engine;

// Steps an engine in fixed frames on the headless platform, through the run loop every platform uses:
// tests, the bot and benchmarks.
class HeadlessDriver {
public:
    explicit HeadlessDriver(Engine& engine, double frameSeconds = 1.0 / 60.0);
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of frame time have passed.
    void RunSeconds(double seconds);
    // Steps until the condition holds, at most `maxFrames` frames; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    double frameSeconds() const { return frameSeconds_; }
    long framesStepped() const { return loop_.frames(); }
    // The platform's scripted input, joined to the engine's input while the driver lives.
    ScriptedInput& script() { return platform_.script(); }

private:
    double frameSeconds_;
    HeadlessPlatform platform_;
    RunLoop loop_;
};

}  // namespace engine
