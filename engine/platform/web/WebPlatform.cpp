/*
 * Runs the engine inside a browser page. Open creates the WebGL2 context and renderer, then
 * registers static callbacks that turn browser events into InputEvents pushed on the shared input
 * source; RunFrames lets the browser's animation frames call the game's step. The callbacks get
 * the platform as their `self` pointer, so the object must stay alive until Close removes them.
 * FollowCanvasSize keeps the CSS and pixel sizes that ToScreen later uses to place pointers.
 * SetHidden stops and restarts the clock that Now reports.
 */
#include "engine/platform/web/WebPlatform.h"

#include <memory>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/input/Input.h"

namespace engine {

std::unique_ptr<Platform> CreateWindowPlatform() {
    return std::make_unique<WebPlatform>();
}

namespace {
// A CSS selector, as the html5 calls expect. OnMouse looks the same element up by its bare id, and
// ResultText names it, so the three must change together.
constexpr const char* kCanvas = "#canvas";

// Touch ids from some browsers run past an int; the engine only needs them distinct and not negative
// (negative ids belong to the mouse).
int PointerIdOf(long identifier) {
    // Keeps the low 30 bits, so the result lies in 0..1073741823 and fits an int. An identifier of
    // -1, for example, becomes 1073741823. Going through unsigned makes the masking independent of
    // the sign.
    return static_cast<int>(static_cast<unsigned long>(identifier) & 0x3fffffffUL);
}

std::string ResultText(EMSCRIPTEN_RESULT result) {
    switch (result) {
        case EMSCRIPTEN_RESULT_NOT_SUPPORTED:
            return "not supported";
        case EMSCRIPTEN_RESULT_UNKNOWN_TARGET:
            return "the page has no canvas with id 'canvas'";
        case EMSCRIPTEN_RESULT_FAILED:
            return "failed";
        default:
            // A context handle of 0 also ends here, because 0 is the success code and has no text
            // of its own: it reads "error 0".
            return "error " + std::to_string(result);
    }
}
}  // namespace

// Close returns at once when nothing is open, so closing by hand before destruction is fine.
WebPlatform::~WebPlatform() {
    Close();
}

// A second call while open changes nothing and succeeds. The window options are ignored because
// the page's layout decides the canvas size. EM_ASM runs synchronously, so the pointer from
// error.c_str() stays valid while the page reads it.
bool WebPlatform::Open(const WindowOptions&, std::string& error) {
    if (context_) return true;
    if (OpenCanvas(error)) return true;
    // The page says why in place of the game, never a blank canvas.
    EM_ASM(
        {
            if (Module.onFatal) Module.onFatal(UTF8ToString($0));
        },
        error.c_str());
    return false;
}

// The order matters: the context must be current before the renderer makes GL calls, and the
// renderer must exist before FollowCanvasSize sets its viewport. The callbacks come last, so that
// the first pointer event already finds measured sizes.
bool WebPlatform::OpenCanvas(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: the page behind it does not show through where the game writes an alpha
    // below 1.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.premultipliedAlpha = EM_TRUE;
    // The browser may discard the picture once it has shown it, so pixels have to be read back in
    // the same frame callback that drew them.
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    attributes.enableExtensionsByDefault = EM_TRUE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    // Handles are positive; a failure comes back as a negative result code in the same value,
    // hence the cast below.
    if (context <= 0) {
        error = "this browser cannot draw with WebGL2 (" +
                ResultText(static_cast<EMSCRIPTEN_RESULT>(context)) + ")";
        return false;
    }
    // Stored before the renderer starts, because Close does nothing while context_ is 0 and so
    // could not undo a failed start.
    context_ = context;
    emscripten_webgl_make_context_current(context_);

    renderer_ = std::make_unique<GLRenderer>();
    if (!renderer_->Initialize(error)) {
        Close();
        return false;
    }
    FollowCanvasSize();

    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, &WebPlatform::OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, &WebPlatform::OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, &WebPlatform::OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, &WebPlatform::OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, &WebPlatform::OnMouse);
    // Moves and releases are followed on the whole page, so a drag that leaves the canvas still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPlatform::OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPlatform::OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPlatform::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPlatform::OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, &WebPlatform::OnBlur);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebPlatform::OnVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE, &WebPlatform::OnContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_FALSE, &WebPlatform::OnContextRestored);

    // The visibility callback reports only changes. A page opened in a background tab is hidden
    // from the start, so its state is asked for once here.
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden)
        SetHidden(true);
    return true;
}

// Listeners go first, so that no event arrives at a half-closed platform. The context is made
// current before the renderer is destroyed, so that GL calls in its teardown reach the right
// context, and only then is the context itself destroyed. Removing the listeners affects every
// html5 callback registered through Emscripten on the page, not just this object's.
void WebPlatform::Close() {
    if (!context_) return;
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_make_context_current(context_);
    renderer_.reset();
    emscripten_webgl_destroy_context(context_);
    context_ = 0;
}

bool WebPlatform::PollEvents() {
    // Measured each time rather than on a resize event, which also catches layout changes and a
    // new pixel ratio when the window moves to another display.
    if (context_) FollowCanvasSize();
    return true;
}

// While hidden, the time stays at the moment of hiding. Hidden at 10 s and shown at 25 s, it reads
// 10 throughout, and hiddenSeconds_ then becomes 15, so it continues from 25 - 15 = 10 without a
// jump.
double WebPlatform::Now() const {
    const double wall = emscripten_get_now() / 1000.0;
    return (hidden_ ? hiddenSince_ : wall) - hiddenSeconds_;
}

void WebPlatform::Present() {
    // Tells the page once only, and not before the canvas has been measured.
    if (firstPictureShown_ || width_ <= 0 || height_ <= 0) return;
    firstPictureShown_ = true;
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

void WebPlatform::RunFrames(const std::function<bool()>& step) {
    // Keeps a copy, because the browser calls the step long after this function has returned. The
    // final EM_FALSE below is what lets it return instead of unwinding the caller's stack.
    step_ = step;
    // Without a frame rate the browser's animation frames pace the loop.
    emscripten_set_main_loop_arg(&WebPlatform::OnAnimationFrame, this, 0, EM_FALSE);
}

void WebPlatform::OnAnimationFrame(void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    // An empty step ends the loop just as a step returning false does.
    if (!platform.step_ || !platform.step_()) emscripten_cancel_main_loop();
}

Vector2 WebPlatform::framebufferSize() const {
    // width_ and height_ keep their last values while the context is lost, so the loss has to be
    // tested here for callers to see that there is nothing to draw into.
    if (!context_ || emscripten_is_webgl_context_lost(context_)) return {};
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

bool WebPlatform::Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    // False before Open and after Close, when there is no renderer.
    return renderer_ && renderer_->ReadPixels(rgba, width, height);
}

// A canvas shown at 390 x 844 CSS pixels with a ratio of 3 is clamped to ratio 2 and gets a 780 x
// 1688 buffer. If the measurement fails, the former sizes stay in force.
void WebPlatform::FollowCanvasSize() {
    double cssWidth = 0.0, cssHeight = 0.0;
    if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
    // The lower bound keeps at least one pixel per CSS pixel when the page is zoomed out.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Stored even when the rounded pixel size is unchanged, since ToScreen divides by the exact
    // CSS size.
    cssWidth_ = cssWidth;
    cssHeight_ = cssHeight;
    // Setting a canvas's size clears its drawing buffer even if the size is the same, so it is
    // done only on a real change.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    emscripten_set_canvas_element_size(kCanvas, width, height);
    renderer_->SetViewport(width, height);
    input_->Push(InputEvent::ScreenResize({static_cast<float>(width), static_cast<float>(height)}));
}

// With 390 x 844 CSS pixels on a 780 x 1688 buffer, the point (100, 44) becomes (200, 1688 - 88) =
// (200, 1600). Before the first measurement the scale is 1. Results are not clamped, so a mouse
// dragged off the canvas gives positions outside the screen.
Vector2 WebPlatform::ToScreen(double cssX, double cssY) const {
    const double sx = cssWidth_ > 0.0 ? width_ / cssWidth_ : 1.0;
    const double sy = cssHeight_ > 0.0 ? height_ / cssHeight_ : 1.0;
    return {static_cast<float>(cssX * sx), static_cast<float>(height_ - cssY * sy)};
}

int WebPlatform::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that are merely resting; without this test they would be
        // pressed or released again along with the one that changed.
        if (!touch.isChanged) continue;
        const int id = PointerIdOf(touch.identifier);
        const Vector2 at =
            platform.ToScreen(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                platform.input_->Push(InputEvent::PointerDown(id, at));
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                platform.input_->Push(InputEvent::PointerMove(id, at));
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                platform.input_->Push(InputEvent::PointerUp(id, at));
                break;
            default:
                platform.input_->Push(InputEvent::PointerCancel(id));
                break;
        }
    }
    // Handled here: no scrolling, no zooming and no emulated mouse events after the touch.
    return EM_TRUE;
}

int WebPlatform::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    // Mouse moves and releases are listened for on the window, so their position is taken relative
    // to the viewport and the canvas's corner is subtracted. The script writes the corner straight
    // into these two locals.
    double left = 0.0, top = 0.0;
    EM_ASM(
        {
            const rect = document.getElementById('canvas').getBoundingClientRect();
            setValue($0, rect.left, 'double');
            setValue($1, rect.top, 'double');
        },
        &left, &top);
    const Vector2 at = platform.ToScreen(event->clientX - left, event->clientY - top);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        platform.input_->Push(InputEvent::PointerMove(Input::MousePointerId, at));
        return EM_FALSE;
    }
    // Only the main button acts as the pointer; moves are passed on whether or not it is held.
    if (event->button != 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !platform.mouseDown_) {
        platform.mouseDown_ = true;
        platform.input_->Push(InputEvent::PointerDown(Input::MousePointerId, at));
        return EM_TRUE;
    }
    // A release counts only if its press began on the canvas and was not already ended by
    // LoseFocus, so presses and releases stay paired.
    if (type == EMSCRIPTEN_EVENT_MOUSEUP && platform.mouseDown_) {
        platform.mouseDown_ = false;
        platform.input_->Push(InputEvent::PointerUp(Input::MousePointerId, at));
    }
    return EM_FALSE;
}

// Keys the engine does not know and combinations with Ctrl or Meta are left to the browser.
// Returning true suppresses the browser's own action.
int WebPlatform::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    const KeyCode key = WebInputSource::TranslateKey(event->code);
    if (key == KeyCode::None || event->ctrlKey || event->metaKey) return EM_FALSE;
    // Auto-repeat is not passed on, so holding a key gives one KeyDown, yet the repeats are still
    // consumed below.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !event->repeat) platform.input_->Push(InputEvent::KeyDown(key));
    if (type == EMSCRIPTEN_EVENT_KEYUP) platform.input_->Push(InputEvent::KeyUp(key));
    // The game's keys must not scroll the page (arrows, space) or move the focus (tab); the browser keeps
    // its function keys (reload, developer tools).
    return key < KeyCode::F1 || key > KeyCode::F12;
}

int WebPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebPlatform*>(self)->SetHidden(event->hidden);
    return EM_FALSE;
}

int WebPlatform::OnContextLost(int, const void*, void*) {
    Log::Warning("The browser took the WebGL2 context away; drawing waits until it is given back.");
    // Asking the browser to keep the context restorable.
    return EM_TRUE;
}

// The new renderer is built aside and replaces the old one only after it has started. A reference
// taken from renderer() before this is no longer valid afterwards.
int WebPlatform::OnContextRestored(int, const void*, void* self) {
    auto& platform = *static_cast<WebPlatform*>(self);
    // Every GL object of the old context is gone: the renderer rebuilds its shaders, atlas and meshes.
    emscripten_webgl_make_context_current(platform.context_);
    auto renderer = std::make_unique<GLRenderer>();
    std::string error;
    if (!renderer->Initialize(error)) {
        Log::Error("The WebGL2 context came back but the renderer could not start again: " + error);
        return EM_FALSE;
    }
    // FollowCanvasSize sets the viewport only when the size changes, so a fresh renderer must be
    // given the current size here.
    renderer->SetViewport(platform.width_, platform.height_);
    platform.renderer_ = std::move(renderer);
    Log::Info("The WebGL2 context is back; drawing goes on.");
    return EM_FALSE;
}

// A window can lose focus and stay visible: input is released but the clock runs on.
int WebPlatform::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebPlatform*>(self)->LoseFocus();
    return EM_FALSE;
}

void WebPlatform::SetHidden(bool hidden) {
    // A repeated report must not get through: a second "hidden" would move hiddenSince_ forward
    // and lose the time already spent hidden.
    if (hidden == hidden_) return;
    const double wall = emscripten_get_now() / 1000.0;
    if (hidden) {
        hiddenSince_ = wall;
        // Held input is released before the engine hears that the app is hidden.
        LoseFocus();
        input_->Push(InputEvent::AppHidden());
    } else {
        hiddenSeconds_ += wall - hiddenSince_;
        input_->Push(InputEvent::AppShown());
    }
    hidden_ = hidden;
}

// Reached from both blur and hiding, so one tab switch can push FocusLost twice.
void WebPlatform::LoseFocus() {
    // The engine releases held keys and pressed pointers: their releases would never arrive.
    mouseDown_ = false;
    input_->Push(InputEvent::FocusLost());
}

}  // namespace engine
