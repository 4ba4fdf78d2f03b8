#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Engine;
class InputSource;
class Renderer;

// How a windowed run looks and when it ends.
struct WindowOptions {
    std::string title = "Hotel";
    // The window's size in screen coordinates (portrait first); the picture follows its framebuffer.
    int width = 540;
    int height = 960;
    // Nothing is shown: frames are drawn off screen at width x height (tests, screenshots).
    bool offscreen = false;
    // When set, the run is off screen and after `frames` frames (at least one) the last picture is written
    // to this path as a PNG.
    std::string screenshotPath;
    // Frames to run; 0 runs until the window is closed.
    long frames = 0;
    // Seconds of frame time to run; 0 runs on.
    double seconds = 0.0;
    // Added to the error when no window can be opened, to tell the player what to do instead.
    std::string noWindowHint = "run with --headless to play without a window";
};

// The window (or browser canvas) an engine runs in: its graphics context, renderer, clock and input.
// Back ends: desktop (GLFW with an OpenGL ES 3.0 context) and web (an emscripten canvas with WebGL2);
// a headless run has no platform at all and steps the engine with HeadlessDriver.
//
// One frame of a windowed run, the same on every back end:
//   PollEvents() (false ends the run) -> engine.Frame(now - last) (which calls renderer().Render) ->
//   Present().
// A desktop back end loops over this itself; a web back end hands the same step to the browser
// (emscripten_set_main_loop) and never blocks.
class Platform {
public:
    virtual ~Platform() = default;

    // Opens the window and its context and makes the renderer ready. False, with the reason, when it
    // cannot (no display, no OpenGL ES 3.0).
    virtual bool Open(const WindowOptions& options, std::string& error) = 0;
    virtual void Close() = 0;
    // Handles the window's events: resizing, focus changes and input, which reach the engine through
    // inputSource(). False once the player asked to close the window.
    virtual bool PollEvents() = 0;
    // Shows the frame just drawn, waiting for the display's refresh.
    virtual void Present() = 0;
    // Seconds on a monotonic clock.
    virtual double Now() const = 0;
    // The drawable size in pixels; 0 x 0 while minimised.
    virtual Vector2 framebufferSize() const = 0;
    // The device events of this window, to add to the engine's input once.
    virtual std::shared_ptr<InputSource> inputSource() = 0;
    virtual Renderer& renderer() = 0;
    // The last drawn picture as RGBA rows, top row first: call it before Present, or off screen.
    virtual bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};

// Runs the engine in a window of the back end this program is linked with until the window closes or
// the options' limits are reached, and returns the process exit code: 0 on success, 1 when a screenshot
// could not be written, 3 when no window could be opened (the reason is logged with the hint).
int RunWindowed(Engine& engine, const WindowOptions& options);

}  // namespace engine
