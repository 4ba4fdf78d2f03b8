#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class InputSource;
class Renderer;

// How a run looks and when it ends.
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
    // Every frame lasts this long; 0 leaves it to the platform (its fixed step, else its clock). Screenshot
    // runs step 1/60 s.
    double frameSeconds = 0.0;
    // Added to the error when no window can be opened, to tell the player what to do instead.
    std::string noWindowHint = "run with --headless to play without a window";
};

// What a run needs of the device it runs on: a window (or browser canvas, or nothing at all), its
// renderer, clock and input. Back ends: headless (no window, a renderer that draws nothing, scripted
// input), desktop (GLFW with an OpenGL ES 3.0 context) and web (an emscripten canvas with WebGL2).
//
// RunLoop drives every back end the same way, one frame per RunLoop::Step:
//   PollEvents() (false ends the run) -> engine.Frame(delta) (which calls renderer().Render) -> Present().
// RunFrames decides how those steps are repeated: a native back end loops; a browser back end calls
// the step from its animation-frame callback and returns at once.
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
    // Shows the frame just drawn (when there is anything to show) and keeps frames to the display's pace.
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
    // The length of every frame on a back end that steps time itself (headless); 0 when frames last what
    // the clock says.
    virtual double fixedFrameSeconds() const { return 0.0; }
    // Calls `step` once per frame until it returns false.
    virtual void RunFrames(const std::function<bool()>& step) {
        while (step()) {
        }
    }
};

// The window back end this program is linked with (desktop or web).
std::unique_ptr<Platform> CreateWindowPlatform();

}  // namespace engine
