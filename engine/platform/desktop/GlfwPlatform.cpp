/*
 * Runs one GLFW window and turns its callbacks into engine input events. Open starts GLFW, creates
 * the window and its context, hooks up the callbacks and readies the renderer. From then on
 * PollEvents makes GLFW call the handlers, which queue events in input_ until they are collected.
 * Present shows the picture and paces the frames, and Close frees the renderer before the context
 * it draws with. An off-screen run still has a hidden window, for its context, but reports a fixed
 * size.
 */
#include "engine/platform/desktop/GlfwPlatform.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/input/Input.h"

namespace engine {

namespace {
// GLFW reports errors through one process-wide callback; the latest message explains a failed call.
std::string& LastGlfwError() {
    // Outlives the failed call, so Open can add the text to its own error afterwards.
    static std::string message;
    return message;
}

bool NoDisplay() {
    // Either variable is enough; one that is set but empty counts as missing.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (!x11 || !*x11) && (!wayland || !*wayland);
}
}  // namespace

std::unique_ptr<Platform> CreateWindowPlatform() {
    return std::make_unique<GlfwPlatform>();
}

GlfwPlatform::~GlfwPlatform() {
    Close();
}

// Leads a static GLFW callback back to its object. It relies on Open having stored the user
// pointer before registering the callbacks.
GlfwPlatform& GlfwPlatform::Of(GLFWwindow* window) {
    return *static_cast<GlfwPlatform*>(glfwGetWindowUserPointer(window));
}

bool GlfwPlatform::Open(const WindowOptions& options, std::string& error) {
    // Opening twice keeps the first window and ignores the new options.
    if (window_) return true;
    // GLFW accepts this call before glfwInit, so a failing start leaves its reason here too.
    glfwSetErrorCallback(
        [](int, const char* description) { LastGlfwError() = description ? description : ""; });
    if (NoDisplay()) {
        error = "there is no display (DISPLAY is not set)";
        return false;
    }
    // Once GLFW is initialised a further call returns success at once, so opening a second window
    // is fine.
    if (!glfwInit()) {
        error = "the windowing system could not be started: " + LastGlfwError();
        return false;
    }
    // A screenshot path implies an off-screen run even when the flag is not set.
    offscreen_ = options.offscreen || !options.screenshotPath.empty();
    // Hints persist between windows of a process; resetting them keeps an earlier window's
    // settings out of this one.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SAMPLES, offscreen_ ? 0 : 4);
    glfwWindowHint(GLFW_VISIBLE, offscreen_ ? GLFW_FALSE : GLFW_TRUE);
    window_ =
        glfwCreateWindow(options.width > 0 ? options.width : 540, options.height > 0 ? options.height : 960,
                         options.title.c_str(), nullptr, nullptr);
    if (!window_) {
        error = "no OpenGL ES 3.0 window could be created: " + LastGlfwError();
        return false;
    }
    glfwSetWindowUserPointer(window_, this);
    // The swap interval and the renderer's GL calls below need a current context.
    glfwMakeContextCurrent(window_);
    glfwSwapInterval(1);
    if (const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor()); mode && mode->refreshRate > 0)
        refreshRate_ = mode->refreshRate;

    glfwSetFramebufferSizeCallback(
        window_, [](GLFWwindow* w, int width, int height) { Of(w).OnFramebufferSize(width, height); });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) { Of(w).OnCursor(x, y); });
    glfwSetMouseButtonCallback(
        window_, [](GLFWwindow* w, int button, int action, int) { Of(w).OnMouseButton(button, action); });
    glfwSetKeyCallback(window_,
                       [](GLFWwindow* w, int key, int, int action, int) { Of(w).OnKey(key, action); });
    glfwSetWindowFocusCallback(window_,
                               [](GLFWwindow* w, int focused) { Of(w).OnFocus(focused == GLFW_TRUE); });

    renderer_ = std::make_unique<GLRenderer>();
    if (!renderer_->Initialize(error)) {
        Close();
        return false;
    }
    fixedSize_ = {static_cast<float>(options.width), static_cast<float>(options.height)};
    int width = options.width, height = options.height;
    if (!offscreen_) glfwGetFramebufferSize(window_, &width, &height);
    renderer_->SetViewport(width, height);
    // GLFW's callback reports changes of size, so the first size is queued by hand for the engine
    // to learn it.
    input_->Push(InputEvent::ScreenResize({static_cast<float>(width), static_cast<float>(height)}));
    if (offscreen_ && !renderer_->SetOffscreen(true, error)) {
        Close();
        return false;
    }
    return true;
}

void GlfwPlatform::Close() {
    if (!window_) return;
    // GL objects can be deleted only with their context current, and another window's may be
    // current by now. The renderer therefore goes first and the window last.
    glfwMakeContextCurrent(window_);
    renderer_.reset();
    // GLFW stays initialised until the process ends: terminating it unloads the GL driver, which the next
    // window of the process (tests open several) would have to load again.
    glfwDestroyWindow(window_);
    window_ = nullptr;
}

bool GlfwPlatform::PollEvents() {
    if (!window_) return false;
    glfwPollEvents();
    return !glfwWindowShouldClose(window_);
}

void GlfwPlatform::Present() {
    if (!window_ || offscreen_) return;
    const Vector2 size = framebufferSize();
    // A minimised window has a 0 x 0 framebuffer and nothing to swap, yet the wait below still
    // applies.
    if (size.x > 0.0f && size.y > 0.0f) glfwSwapBuffers(window_);
    // Vsync normally holds each frame back; where it does not (a virtual display, a minimised window)
    // the rest of the refresh period is waited out here, so frames never run uncapped.
    const double period = 1.0 / static_cast<double>(std::max(refreshRate_, 30));
    // At 60 Hz the period is about 16.7 ms; if 10 ms have passed since the last Present, the
    // remaining 6.7 ms are slept. The floor of 30 keeps the wait to at most 1/30 s.
    const double left = period - (Now() - lastPresent_);
    if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    // Read again after the sleep, so the next period counts from the moment this frame was
    // released.
    lastPresent_ = Now();
}

double GlfwPlatform::Now() const {
    return glfwGetTime();
}

Vector2 GlfwPlatform::framebufferSize() const {
    if (!window_) return {};
    if (offscreen_) return fixedSize_;
    int width = 0, height = 0;
    glfwGetFramebufferSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool GlfwPlatform::Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    // False before Open has made a renderer and after Close has freed it.
    return renderer_ && renderer_->ReadPixels(rgba, width, height);
}

void GlfwPlatform::OnFramebufferSize(int width, int height) {
    // An off-screen picture keeps the size it was asked for, whatever the hidden window does.
    if (offscreen_ || width <= 0 || height <= 0) return;
    // Minimising never gets here, so the viewport and the engine keep the last real size until the
    // window is restored.
    renderer_->SetViewport(width, height);
    input_->Push(InputEvent::ScreenResize({static_cast<float>(width), static_cast<float>(height)}));
}

// GLFW gives the cursor in window coordinates from the top left; the result is in framebuffer
// pixels from the bottom left. With a 540 x 960 window on a 1080 x 1920 framebuffer, (100, 200) is
// scaled by 2 and flipped to (200, 1520).
Vector2 GlfwPlatform::ToScreen(double x, double y) const {
    int windowWidth = 1, windowHeight = 1, width = 1, height = 1;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    glfwGetFramebufferSize(window_, &width, &height);
    const double sx = windowWidth > 0 ? static_cast<double>(width) / windowWidth : 1.0;
    const double sy = windowHeight > 0 ? static_cast<double>(height) / windowHeight : 1.0;
    return {static_cast<float>(x * sx), static_cast<float>(height - y * sy)};
}

void GlfwPlatform::OnCursor(double x, double y) {
    input_->Push(InputEvent::PointerMove(Input::MousePointerId, ToScreen(x, y)));
}

void GlfwPlatform::OnMouseButton(int button, int action) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(window_, &x, &y);
    // mouseDown_ pairs each press with one release. After a focus loss has cleared it, the late
    // release of the button is dropped here.
    if (action == GLFW_PRESS && !mouseDown_) {
        mouseDown_ = true;
        input_->Push(InputEvent::PointerDown(Input::MousePointerId, ToScreen(x, y)));
    } else if (action == GLFW_RELEASE && mouseDown_) {
        mouseDown_ = false;
        input_->Push(InputEvent::PointerUp(Input::MousePointerId, ToScreen(x, y)));
    }
}

void GlfwPlatform::OnKey(int key, int action) {
    const KeyCode code = GlfwInputSource::TranslateKey(key);
    if (code == KeyCode::None) return;
    // GLFW's repeat action matches neither test, so a held key gives a single KeyDown.
    if (action == GLFW_PRESS) input_->Push(InputEvent::KeyDown(code));
    if (action == GLFW_RELEASE) input_->Push(InputEvent::KeyUp(code));
}

void GlfwPlatform::OnFocus(bool focused) {
    focused_ = focused;
    if (focused) return;
    // The engine releases held keys and pressed pointers; the game itself carries on where it was.
    mouseDown_ = false;
    input_->Push(InputEvent::FocusLost());
}

}  // namespace engine
