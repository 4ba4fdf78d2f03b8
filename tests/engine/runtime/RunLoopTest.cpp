/*
 * Checks the loop that ties an engine to a platform: open, then poll, frame and present until
 * something ends the run, then close. A recording platform stands in for the window, with a clock
 * that moves on Present and a close request the test can schedule, so runs are exact and need no
 * display. The tests cover ways a run ends, a platform that calls the step itself, and what the
 * engine lets go of afterwards. The last test drives frames without a platform, through the
 * headless driver.
 */
#include "engine/runtime/RunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/core/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"

namespace engine {
namespace {

// A platform whose clock, size and window the test sets, recording what the loop asks of it.
class RecordingPlatform : public Platform {
public:
    struct CountingRenderer : Renderer {
        void Render(Engine&) override { ++frames; }
        int frames = 0;
    };

    bool Open(const WindowOptions&, std::string& error) override {
        calls.push_back("Open");
        if (!canOpen) error = "no display here";
        return canOpen;
    }
    void Close() override { calls.push_back("Close"); }
    bool PollEvents() override {
        calls.push_back("Poll");
        // Counts polls down and reports closing when it hits 0. From 4, three polls pass and the
        // fourth ends the run; from the default of -1 it moves away from 0, so the window stays
        // open.
        return --framesUntilClosed != 0;
    }
    void Present() override {
        calls.push_back("Present");
        // The fake clock moves on here and not during the frame, so the first frame measures 0 and
        // later ones measure clockStep.
        now += clockStep;
    }
    double Now() const override { return now; }
    Vector2 framebufferSize() const override { return size; }
    std::shared_ptr<InputSource> inputSource() override { return script; }
    Renderer& renderer() override { return drawing; }
    bool Capture(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    // Like a browser: keeps the step for the test to call as animation frames arrive.
    void RunFrames(const std::function<bool()>& step) override {
        // In browser mode nothing runs yet: the step is copied and RunFrames returns, so the loop
        // must outlive the stored function.
        if (browserLike)
            animationFrame = step;
        else
            Platform::RunFrames(step);
    }

    bool canOpen = true;
    bool browserLike = false;
    int framesUntilClosed = -1;
    double now = 10.0;
    double clockStep = 0.025;
    Vector2 size{320, 480};
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    CountingRenderer drawing;
    std::vector<std::string> calls;
    std::function<bool()> animationFrame;
};

TEST(RunLoop, StepsPollFrameAndPresentInOrderAndStopsAtTheFrameLimitClosingThePlatform) {
    Engine engine;
    RecordingPlatform platform;
    WindowOptions options;
    options.frames = 3;
    RunLoop loop(engine, platform, options);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"Open", "Poll", "Present", "Poll", "Present", "Poll",
                                                        "Present", "Close"}));
    EXPECT_EQ(engine.time().frameCount(), 3);
    EXPECT_EQ(platform.drawing.frames, 3);
    EXPECT_NE(&engine.renderer(), &platform.renderer()) << "the engine keeps no renderer of a closed run";
    EXPECT_FALSE(loop.Step()) << "a finished run does not step again";
    EXPECT_EQ(engine.time().frameCount(), 3);
}

TEST(RunLoop, FramesLastWhatThePlatformClockSaysAndTheSecondsLimitEndsTheRun) {
    Engine engine;
    RecordingPlatform platform;
    WindowOptions options;
    options.seconds = 0.1;
    RunLoop loop(engine, platform, options);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_EQ(loop.frames(), 5) << "the first frame lasts 0, then 0.025 s each";
    EXPECT_NEAR(engine.time().unscaledTime(), 0.1, 1e-9);
}

TEST(RunLoop, ClosingTheWindowEndsTheRunAndAMinimisedWindowDrawsNothing) {
    Engine engine;
    RecordingPlatform platform;
    platform.framesUntilClosed = 4;
    platform.size = {0, 0};
    RunLoop loop(engine, platform);
    EXPECT_EQ(loop.Run(), 0);
    // The frames still count with a framebuffer of 0 by 0; just the drawing is left out.
    EXPECT_EQ(loop.frames(), 3);
    EXPECT_EQ(platform.drawing.frames, 0);
    EXPECT_EQ(platform.calls.back(), "Close");
}

TEST(RunLoop, NoWindowLogsTheReasonWithTheHintAndEndsAtOnce) {
    Engine engine;
    RecordingPlatform platform;
    platform.canOpen = false;
    LogCapture log;
    RunLoop loop(engine, platform);
    EXPECT_EQ(loop.Run(), RunLoop::kNoWindow);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no display here; run with --headless"));
    EXPECT_FALSE(loop.Step());
    EXPECT_EQ(engine.time().frameCount(), 0);
}

TEST(RunLoop, ABrowserDrivesTheSameStepFromItsAnimationFrames) {
    Engine engine;
    RecordingPlatform platform;
    platform.browserLike = true;
    WindowOptions options;
    options.frames = 2;
    RunLoop loop(engine, platform, options);
    // Run returns 0 while the run is still going, so here the result does not mean that it has
    // finished.
    EXPECT_EQ(loop.Run(), 0);
    ASSERT_TRUE(platform.animationFrame);
    EXPECT_TRUE(loop.running());
    EXPECT_EQ(engine.time().frameCount(), 0);
    EXPECT_TRUE(platform.animationFrame());
    EXPECT_FALSE(platform.animationFrame());
    EXPECT_EQ(engine.time().frameCount(), 2);
    EXPECT_FALSE(loop.running());
}

TEST(RunLoop, ThePlatformInputReachesTheEngineOnlyWhileTheRunLasts) {
    Engine engine;
    RecordingPlatform platform;
    {
        RunLoop loop(engine, platform);
        platform.script->Press(3, {10, 20});
        // Step works without Run, which is used here to leave the run unfinished when the loop's
        // scope ends.
        ASSERT_TRUE(loop.Step());
        ASSERT_NE(engine.input().FindPointer(3), nullptr);
    }
    // The loop is gone but the platform's script still exists, so a press queued there must no
    // longer reach the engine.
    platform.script->Wait().Press(4, {5, 5});
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(engine.input().FindPointer(4), nullptr);
}

TEST(HeadlessDriver, StepsFixedFramesWithScriptedInputAndADrawingNothingRenderer) {
    Engine engine;
    HeadlessDriver driver(engine);
    driver.script().Press(1, {100, 200});
    driver.RunSeconds(1.0);
    EXPECT_EQ(driver.framesStepped(), 60);
    EXPECT_EQ(engine.time().frameCount(), 60);
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 1.0f / 60.0f);
    EXPECT_NE(engine.input().FindPointer(1), nullptr);
    // With a step of 0.5 s, two seconds take 4 frames; the count is the driver's own and does not
    // include the 60 before it.
    HeadlessDriver slow(engine, 0.5);
    slow.RunSeconds(2.0);
    EXPECT_EQ(slow.framesStepped(), 4);
}

}  // namespace
}  // namespace engine
