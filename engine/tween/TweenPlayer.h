#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/TweenPool.h"

namespace engine {

class Random;

namespace detail {

// Moves tweens and sequences along their timelines: delays, start values, loops, easing, the items of
// sequences and every callback. A tween whose object is gone is dropped without touching it and without
// calling back, since its callbacks may belong to that object.
class TweenPlayer {
public:
    TweenPlayer(TweenPool& pool, Random& random) : pool_(pool), random_(random) {}

    // Advances the root tween `r` (record `index`) by `dt` seconds of its clock, its delay first. Runs
    // inside the pool's scope of an update.
    void Step(std::uint32_t index, TweenRecord& r, float dt) {
        // The common frame: started, inside a cycle, nothing to call back.
        if (r.started && !r.hasOnUpdate && r.kind != TweenKind::Sequence && r.delayElapsed >= r.delay) {
            const float position = r.position + dt;
            if (position < r.duration && TargetAlive(r)) {
                r.position = position;
                Render(index, r);
                return;
            }
        }
        StepSlow(index, dt);
    }
    // Jumps a root tween to its end, calls back as completing does and retires it.
    void Complete(std::uint32_t index);
    // Retires a root tween with its OnKill; with `complete`, after completing it.
    void Kill(std::uint32_t index, bool complete);
    void Restart(std::uint32_t index, bool includeDelay);
    // Retires a tween and everything it holds, with no callback.
    void Drop(std::uint32_t index);
    static bool TargetAlive(const TweenRecord& r) {
        return (!r.guarded || r.guard->object != nullptr) && (!r.linked || r.link->object != nullptr);
    }

private:
    void StepSlow(std::uint32_t index, float dt);
    bool Startup(std::uint32_t index, bool callbacks);
    void Advance(std::uint32_t index, float dt);
    void Finish(std::uint32_t index);
    void MoveTo(std::uint32_t index, int loop, float position, bool silent, bool skipCycles);
    void RenderSequence(std::uint32_t index, float to, bool silent);
    void GotoChild(std::uint32_t index, float time, bool silent);
    void RewindChildren(std::uint32_t index);
    void Rewind(std::uint32_t index);
    // Applies the tween's value for where it stands; the caller has made sure its target lives.
    void Render(std::uint32_t index, TweenRecord& r);
    void RenderOther(std::uint32_t index, TweenRecord& r, float u, float eased, float f);
    static float RawProgress(const TweenRecord& r);
    float Eased(std::uint32_t index, const TweenRecord& r, float u);
    float SequenceTime(std::uint32_t index);
    void BuildShakePath(TweenRecord& r, TweenExtras& e);
    // Runs a callback of a live record, which may replace or drop that callback meanwhile; false when
    // the record was retired by it.
    bool CallLive(std::uint32_t index, std::function<void()> TweenExtras::*slot);
    static void CallGuarded(const std::function<void()>& fn);

    TweenPool& pool_;
    Random& random_;
};

}  // namespace detail
}  // namespace engine
