#include <emscripten/emscripten.h>

#include <memory>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/core/Platform.h"
#include "engine/platform/web/WebPlatform.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {
constexpr int kNoWindowExitCode = 3;
// The first frame after the page was hidden lasts one ordinary frame: the time away is not play time.
constexpr double kFrameAfterHiddenSeconds = 1.0 / 60.0;

// The run the browser drives; it lives as long as the page.
struct WebRun {
    Engine* engine = nullptr;
    WebPlatform platform;
    double last = 0.0;
    int shownSeen = 0;
    bool firstFrameDrawn = false;
};

// One frame of the page, called by the browser once per animation frame.
void StepFrame(void* arg) {
    WebRun& run = *static_cast<WebRun*>(arg);
    run.platform.PollEvents();
    const double now = run.platform.Now();
    double delta = now - run.last;
    run.last = now;
    if (run.platform.shownCount() != run.shownSeen) {
        run.shownSeen = run.platform.shownCount();
        delta = kFrameAfterHiddenSeconds;
    }
    const Vector2 size = run.platform.framebufferSize();
    const bool drawable = size.x > 0.0f && size.y > 0.0f;
    run.engine->SetRenderer(drawable ? &run.platform.renderer() : nullptr);
    run.engine->Frame(delta);
    if (drawable && !run.firstFrameDrawn) {
        run.firstFrameDrawn = true;
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
}

void ShowFatalMessage(const std::string& message) {
    EM_ASM(
        {
            if (Module.onFatal) Module.onFatal(UTF8ToString($0));
        },
        message.c_str());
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
        ShowFatalMessage(error);
        run.reset();
        return kNoWindowExitCode;
    }
    run->engine = &engine;
    engine.input().AddSource(run->platform.inputSource());
    run->last = run->platform.Now();
    // Without a frame rate the browser's animation frames pace the loop; the call returns at once, so the
    // engine must outlive this function (the page's whole life).
    emscripten_set_main_loop_arg(&StepFrame, run.get(), 0, EM_FALSE);
    return 0;
}

}  // namespace engine
