#pragma once

#include <memory>

#include "engine/platform/core/Platform.h"

namespace engine {

class Engine;

// The one run loop: every platform (headless, desktop, web) drives an engine through it. Step runs one
// frame, so a browser can call it from its animation-frame callback; Run repeats it through the
// platform's RunFrames.
class RunLoop {
public:
    // Exit codes of a run.
    static constexpr int kScreenshotFailed = 1;
    static constexpr int kNoWindow = 3;

    RunLoop(Engine& engine, Platform& platform, WindowOptions options = {});
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // Opens the platform and joins its input to the engine's. False when no window could be opened (the
    // reason is logged with the options' hint); Step starts the run itself when it has not started.
    bool Start();
    // One frame: the platform's events, the engine's frame drawn by the platform's renderer (the null one
    // while there is nothing to draw into), then the picture shown. False once the run has ended (window
    // closed, a limit reached, no window); the run is then finished: the screenshot written, the
    // platform closed.
    bool Step();
    // Starts the run and steps it until it ends; the process exit code: 0, kScreenshotFailed or
    // kNoWindow. On a browser it returns at once and the run goes on from its animation frames.
    int Run();

    bool running() const { return state_ == State::Running; }
    int exitCode() const { return exitCode_; }
    long frames() const { return frames_; }

private:
    enum class State { Idle, Running, Finished };
    void Finish();
    bool LimitReached() const;
    int WriteScreenshot();

    Engine* engine_;
    Platform* platform_;
    WindowOptions options_;
    std::shared_ptr<InputSource> input_;
    State state_ = State::Idle;
    int exitCode_ = 0;
    long frames_ = 0;
    double elapsed_ = 0.0;
    double last_ = 0.0;
};

}  // namespace engine
