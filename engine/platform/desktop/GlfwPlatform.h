#pragma once

#include <memory>
#include <string>

#include "engine/platform/core/Platform.h"
#include "engine/platform/desktop/GlfwInputSource.h"
#include "engine/render/gl/GLRenderer.h"

struct GLFWwindow;

namespace engine {

// The desktop window: GLFW with an OpenGL ES 3.0 context, vsync on, the GL renderer drawing into it (or
// off screen when a screenshot is asked for, with the window hidden), and the mouse and keyboard fed to
// the engine as a touch pointer and keys.
class GlfwPlatform : public Platform {
public:
    GlfwPlatform() = default;
    ~GlfwPlatform() override;
    GlfwPlatform(const GlfwPlatform&) = delete;
    GlfwPlatform& operator=(const GlfwPlatform&) = delete;

    bool Open(const WindowOptions& options, std::string& error) override;
    void Close() override;
    bool PollEvents() override;
    void Present() override;
    double Now() const override;
    Vector2 framebufferSize() const override;
    std::shared_ptr<InputSource> inputSource() override { return input_; }
    Renderer& renderer() override { return *renderer_; }
    bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    GLRenderer& glRenderer() { return *renderer_; }
    bool focused() const { return focused_; }
    // The display's refresh rate, used as a frame-rate ceiling when vsync does not hold frames back.
    int refreshRate() const { return refreshRate_; }

private:
    static GlfwPlatform& Of(GLFWwindow* window);
    void OnFramebufferSize(int width, int height);
    void OnCursor(double x, double y);
    void OnMouseButton(int button, int action);
    void OnKey(int key, int action);
    void OnFocus(bool focused);
    Vector2 ToScreen(double x, double y) const;

    GLFWwindow* window_ = nullptr;
    std::unique_ptr<GLRenderer> renderer_;
    std::shared_ptr<GlfwInputSource> input_ = std::make_shared<GlfwInputSource>();
    bool offscreen_ = false;
    bool focused_ = true;
    bool mouseDown_ = false;
    int refreshRate_ = 60;
    double lastPresent_ = 0.0;
    Vector2 fixedSize_;
};

}  // namespace engine
