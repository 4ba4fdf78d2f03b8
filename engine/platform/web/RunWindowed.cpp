#include <memory>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {
constexpr int kNoWindowExitCode = 3;

// The run the browser drives; it lives as long as the page.
struct WebRun {
    Engine* engine = nullptr;
    WebPlatform platform;
    double last = 0.0;
};

// One frame of the page: the platform's events, the engine's frame, the picture shown.
bool StepFrame(WebRun& run) {
    run.platform.PollEvents();
    const double now = run.platform.Now();
    const double delta = now - run.last;
    run.last = now;
    const Vector2 size = run.platform.framebufferSize();
    run.engine->SetRenderer(size.x > 0.0f && size.y > 0.0f ? &run.platform.renderer() : nullptr);
    run.engine->Frame(delta);
    run.platform.Present();
    return true;
}
}  // namespace

// The page runs until it is closed: the options' frame and time limits and screenshots serve desktop runs.
int RunWindowed(Engine& engine, const WindowOptions& options) {
    static std::unique_ptr<WebRun> run;
    if (run) {
        Log::Error("The page already runs a game; a second run is not started.");
        return 1;
    }
    run = std::make_unique<WebRun>();
    std::string error;
    if (!run->platform.Open(options, error)) {
        Log::Error("Cannot start the game in this page: " + error);
        run.reset();
        return kNoWindowExitCode;
    }
    run->engine = &engine;
    engine.input().AddSource(run->platform.inputSource());
    run->last = run->platform.Now();
    WebRun* page = run.get();
    run->platform.RunFrames([page] { return StepFrame(*page); });
    return 0;
}

}  // namespace engine
