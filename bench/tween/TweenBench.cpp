/*
 * Starts ten thousand endless tweens on separate objects and updates the tween manager directly,
 * so the rest of the engine's frame is not measured. Warm-up comes first, then the timed runs,
 * then a separate pass that counts heap allocations.
 */
#include "bench/tween/TweenBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/tween/AllocationCounter.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kTweens = 10000;
constexpr int kFrames = 200;
constexpr float kFrame = 1.0f / 60.0f;

// The mix the game makes most: local and world moves, scale pulses and turns, all looping so they keep
// running for the whole measurement.
void StartTweens(engine::Engine& engine) {
    engine::TweenManager& tweens = engine.tweens();
    // Makes room for all tweens up front, before the first one starts.
    tweens.SetCapacity(kTweens, 0);
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform& t = engine.CreateGameObject("Tweened")->transform();
        // Seven durations from 0.5 to 1.1 seconds spread the loop ends over many frames instead of
        // bunching them in one.
        const float d = 0.5f + static_cast<float>(i % 7) * 0.1f;
        // Of each ten tweens four are local moves, two world moves, three scales and one a turn:
        // 4,000, 2,000, 3,000 and 1,000 in all.
        switch (i % 10) {
            case 0:
            case 1:
            case 2:
            case 3:
                tweens.LocalMove(t, {1.0f, 2.0f, 3.0f}, d).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 4:
            case 5:
                tweens.Move(t, {-1.0f, 0.5f, 2.0f}, d).SetLoops(-1, engine::LoopType::Restart);
                break;
            case 6:
            case 7:
            case 8:
                tweens.Scale(t, 1.2f, d).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            default:
                tweens.LocalRotate(t, engine::Vector3(0.0f, 90.0f, 0.0f), d)
                    .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
}

}  // namespace

void RunTweenBenchmark() {
    engine::Engine engine;
    StartTweens(engine);
    engine::TweenManager& tweens = engine.tweens();
    // Warm up: every tween has read its start value and drawn its first frame.
    for (int i = 0; i < 10; ++i) tweens.Update(kFrame, kFrame);

    double best = 1e30;
    // Each run averages 200 frames, and the lowest of the five averages is kept, as it is the
    // least disturbed by other work.
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) tweens.Update(kFrame, kFrame);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / kFrames);
    }
    // Counted outside the timed runs over 200 more frames; 50 allocations would print as 0.25 a
    // frame.
    const long before = AllocationCount();
    for (int i = 0; i < kFrames; ++i) tweens.Update(kFrame, kFrame);
    const long allocations = AllocationCount() - before;

    std::printf("tweens_10000_per_frame = %.4f ms\n", best);
    std::printf("tween_allocations_per_frame = %.2f count\n", static_cast<double>(allocations) / kFrames);
}
