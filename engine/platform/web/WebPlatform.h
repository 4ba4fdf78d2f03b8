#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/core/Platform.h"
#include "engine/platform/web/WebInputSource.h"
#include "engine/render/gl/GLRenderer.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;
struct EmscriptenFocusEvent;

namespace engine {

// The browser page: a WebGL2 context on the page's canvas (id "canvas") with the GL renderer drawing into
// it, the canvas's drawing buffer kept at its displayed size times the device-pixel ratio (so resizes and
// turning the phone between portrait and landscape follow), touches as pointers (one finger on the
// joystick, another on a button), the mouse as the mouse pointer, keys, and the page's visibility: hidden
// and shown reach the engine as app events (the game pauses meanwhile), and its clock stands still while
// hidden, so the first frame back is an ordinary one. The browser shows each frame itself once the
// animation-frame callback returns; Present only tells the page when the first picture is up.
class WebPlatform : public Platform {
public:
    // A phone's pixel ratio of 3 would draw nine pixels per CSS pixel; past 2 the picture looks the same
    // on a phone and the fill cost keeps growing.
    static constexpr double kMaxPixelRatio = 2.0;

    WebPlatform() = default;
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool Open(const WindowOptions& options, std::string& error) override;
    void Close() override;
    // Follows the canvas's displayed size; the page cannot be closed from inside, so always true.
    bool PollEvents() override;
    void Present() override;
    // Seconds the page has been in sight.
    double Now() const override;
    Vector2 framebufferSize() const override;
    std::shared_ptr<InputSource> inputSource() override { return input_; }
    Renderer& renderer() override { return *renderer_; }
    bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // Hands `step` to the browser, which calls it once per animation frame until it returns false; returns
    // at once, so whatever the step uses must outlive this call.
    void RunFrames(const std::function<bool()>& step) override;

    bool hidden() const { return hidden_; }

private:
    bool OpenCanvas(std::string& error);
    static void OnAnimationFrame(void* self);
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static int OnBlur(int type, const EmscriptenFocusEvent* event, void* self);
    static int OnContextLost(int type, const void* reserved, void* self);
    static int OnContextRestored(int type, const void* reserved, void* self);
    void FollowCanvasSize();
    void SetHidden(bool hidden);
    void LoseFocus();
    // A position in the canvas's CSS pixels, top-left origin, as engine screen pixels (bottom-left, y up).
    Vector2 ToScreen(double cssX, double cssY) const;

    std::unique_ptr<GLRenderer> renderer_;
    std::shared_ptr<WebInputSource> input_ = std::make_shared<WebInputSource>();
    int context_ = 0;
    int width_ = 0, height_ = 0;
    double cssWidth_ = 0.0, cssHeight_ = 0.0;
    bool mouseDown_ = false;
    bool hidden_ = false;
    double hiddenSince_ = 0.0;
    double hiddenSeconds_ = 0.0;
    bool firstPictureShown_ = false;
    std::function<bool()> step_;
};

}  // namespace engine
