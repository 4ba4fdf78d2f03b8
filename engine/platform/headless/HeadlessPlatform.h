#pragma once

#include <memory>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/core/NullRenderer.h"
#include "engine/platform/core/Platform.h"

namespace engine {

// No window: a renderer that draws nothing, input from a script, and a clock that moves only as frames
// are shown. Tests, the bot, benchmarks and headless play run on it.
class HeadlessPlatform final : public Platform {
public:
    bool Open(const WindowOptions& options, std::string& error) override;
    void Close() override {}
    bool PollEvents() override { return true; }
    void Present() override;
    double Now() const override { return now_; }
    Vector2 framebufferSize() const override { return size_; }
    std::shared_ptr<InputSource> inputSource() override { return script_; }
    Renderer& renderer() override { return renderer_; }
    // There is no picture to read.
    bool Capture(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    double fixedFrameSeconds() const override { return frameSeconds_; }

    ScriptedInput& script() { return *script_; }

private:
    std::shared_ptr<ScriptedInput> script_ = std::make_shared<ScriptedInput>();
    NullRenderer renderer_;
    Vector2 size_;
    double frameSeconds_ = 1.0 / 60.0;
    double now_ = 0.0;
};

}  // namespace engine
