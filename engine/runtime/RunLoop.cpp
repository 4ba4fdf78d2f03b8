/*
 * Drives an engine frame by frame on top of a platform, from opening the window to the exit code.
 * The state moves one way, from Idle through Running to Finished: Start opens the platform, Step
 * runs frames, and Finish closes up when event polling says stop, a limit is reached or the loop
 * is destroyed. A failed open goes straight to Finished, so one object serves one run.
 */
#include "engine/runtime/RunLoop.h"

#include <algorithm>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/core/PngFile.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
constexpr double kScreenshotFrameSeconds = 1.0 / 60.0;
// Frame times summed over a run are compared with its length with this much slack, so that 60 frames of
// 1/60 s make one second.
constexpr double kSecondsSlack = 1e-9;
}  // namespace

RunLoop::RunLoop(Engine& engine, Platform& platform, WindowOptions options)
    : engine_(&engine), platform_(&platform), options_(std::move(options)) {
    // The picture is taken when the run ends, so the run needs a limit: 0 frames becomes 1, while
    // 30 stays 30. A fixed frame time keeps the simulated time independent of how fast the machine
    // draws.
    if (!options_.screenshotPath.empty()) {
        options_.frames = std::max(options_.frames, 1L);
        if (options_.frameSeconds <= 0.0) options_.frameSeconds = kScreenshotFrameSeconds;
    }
}

RunLoop::~RunLoop() {
    if (running()) Finish();
}

bool RunLoop::Start() {
    if (state_ != State::Idle) return running();
    std::string error;
    if (!platform_->Open(options_, error)) {
        Log::Error("Cannot open a window: " + error +
                   (options_.noWindowHint.empty() ? "" : "; " + options_.noWindowHint));
        exitCode_ = kNoWindow;
        state_ = State::Finished;
        return false;
    }
    input_ = platform_->inputSource();
    if (input_) engine_->input().AddSource(input_);
    last_ = platform_->Now();
    state_ = State::Running;
    return true;
}

bool RunLoop::Step() {
    if (state_ == State::Idle && !Start()) return false;
    if (state_ != State::Running) return false;
    if (!platform_->PollEvents()) {
        Finish();
        return false;
    }
    const double now = platform_->Now();
    // A positive frame time from the options wins over the platform's own. With neither, the frame
    // lasts the real time since the previous one, or since Start for the first.
    const double fixed = options_.frameSeconds > 0.0 ? options_.frameSeconds : platform_->fixedFrameSeconds();
    const double delta = fixed > 0.0 ? fixed : now - last_;
    last_ = now;
    const Vector2 size = platform_->framebufferSize();
    // Set again each frame because the size may change. With either side at 0 the engine still
    // runs its frame, only without the platform's renderer.
    engine_->SetRenderer(size.x > 0.0f && size.y > 0.0f ? &platform_->renderer() : nullptr);
    engine_->Frame(delta);
    ++frames_;
    elapsed_ += delta;
    platform_->Present();
    if (LimitReached()) {
        Finish();
        return false;
    }
    return true;
}

int RunLoop::Run() {
    if (!Start()) return exitCode_;
    platform_->RunFrames([this] { return Step(); });
    return exitCode_;
}

bool RunLoop::LimitReached() const {
    if (options_.frames > 0 && frames_ >= options_.frames) return true;
    return options_.seconds > 0.0 && elapsed_ + kSecondsSlack >= options_.seconds;
}

void RunLoop::Finish() {
    // Capture reads from the platform, so it comes before Close, as does detaching the renderer
    // and input source from the engine.
    if (!options_.screenshotPath.empty()) exitCode_ = WriteScreenshot();
    engine_->SetRenderer(nullptr);
    if (input_) engine_->input().RemoveSource(*input_);
    input_.reset();
    platform_->Close();
    state_ = State::Finished;
}

int RunLoop::WriteScreenshot() {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    std::string error;
    if (!platform_->Capture(rgba, width, height) ||
        !PngFile::Write(options_.screenshotPath, rgba, width, height, error)) {
        Log::Error("Screenshot not written: " +
                   (error.empty() ? std::string("the picture could not be read") : error));
        return kScreenshotFailed;
    }
    Log::Info("Screenshot written to " + options_.screenshotPath + " (" + std::to_string(width) + "x" +
              std::to_string(height) + ")");
    return 0;
}

}  // namespace engine
