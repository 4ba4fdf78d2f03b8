/*
 * Plays the engine in a desktop window from opening to closing, and returns the process's exit
 * code: 0 when all went well, 1 when a screenshot failed, 3 when no window opened. Each pass of
 * the loop polls events, picks the renderer, runs one engine frame and presents it, until the
 * window is closed or a frame or time limit is met.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/desktop/GlfwPlatform.h"
#include "engine/platform/desktop/PngFile.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {
// A fixed step makes a screenshot's frame times independent of how fast the machine draws.
constexpr double kScreenshotFrameSeconds = 1.0 / 60.0;
constexpr int kNoWindowExitCode = 3;

// Vsync normally holds each frame back; where it does not (a virtual display, a minimised window) the
// loop waits out the rest of the refresh period itself, so frames never run uncapped.
void WaitForFrameSlot(const GlfwPlatform& platform, double frameStart) {
    // The period counts from the frame's start, so time spent drawing is part of it: at 60 Hz a
    // frame that took 5 ms waits about 11.7 ms more.
    const double period = 1.0 / static_cast<double>(std::max(platform.refreshRate(), 30));
    const double left = period - (platform.Now() - frameStart);
    if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

int WriteScreenshot(GlfwPlatform& platform, const std::string& path) {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    std::string error;
    // Capture has no error text, so an empty error below means that reading the picture failed,
    // not writing it.
    if (!platform.Capture(rgba, width, height) || !PngFile::Write(path, rgba, width, height, error)) {
        Log::Error("Screenshot not written: " +
                   (error.empty() ? std::string("the picture could not be read") : error));
        return 1;
    }
    Log::Info("Screenshot written to " + path + " (" + std::to_string(width) + "x" + std::to_string(height) +
              ")");
    return 0;
}
}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options) {
    GlfwPlatform platform;
    std::string error;
    if (!platform.Open(options, error)) {
        Log::Error("Cannot open a window: " + error +
                   (options.noWindowHint.empty() ? "" : "; " + options.noWindowHint));
        return kNoWindowExitCode;
    }
    const bool screenshot = !options.screenshotPath.empty();
    // Zero frames would mean no limit, so a screenshot run is raised to one frame and is sure to
    // end.
    const long frameLimit = screenshot ? std::max(options.frames, 1L) : options.frames;
    auto input = platform.inputSource();
    engine.input().AddSource(input);

    long frames = 0;
    double elapsed = 0.0;
    double last = platform.Now();
    while (platform.PollEvents()) {
        const double start = platform.Now();
        const double delta = screenshot ? kScreenshotFrameSeconds : start - last;
        last = start;
        const Vector2 size = platform.framebufferSize();
        const bool drawable = size.x > 0.0f && size.y > 0.0f;
        // Chosen anew each frame because the window can be minimised or restored between frames.
        // Without a renderer the engine still advances.
        engine.SetRenderer(drawable ? &platform.renderer() : nullptr);
        engine.Frame(delta);
        if (drawable) platform.Present();
        ++frames;
        elapsed += delta;
        // Both limits are tested after the frame, so at least one frame runs even with a very
        // short time limit.
        if (frameLimit > 0 && frames >= frameLimit) break;
        if (options.seconds > 0.0 && elapsed >= options.seconds) break;
        if (!screenshot) WaitForFrameSlot(platform, start);
    }

    // The picture is read while the renderer still exists; the engine then lets go of the renderer
    // and input before Close destroys the window.
    const int code = screenshot ? WriteScreenshot(platform, options.screenshotPath) : 0;
    engine.SetRenderer(nullptr);
    engine.input().RemoveSource(*input);
    platform.Close();
    return code;
}

}  // namespace engine
