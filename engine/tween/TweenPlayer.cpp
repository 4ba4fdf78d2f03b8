/*
 * Plays tween records held in a pool: it waits out the delay, reads the start value once, turns
 * elapsed time into a loop and a position, and writes the blended value to its target. StepSlow
 * and Advance take in time, and MoveTo renders a plain tween or passes a sequence to
 * RenderSequence, which drives the children through GotoChild and so back into MoveTo. Callbacks
 * may end a tween midway, so methods note the record's generation first and stop once it differs.
 * References to records are held across those callbacks, so the pool must keep records in place
 * while new ones are made.
 */
#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/events/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

namespace {

// The factor is not clamped, so an overshooting ease or an incremental loop carries on along the
// same line. From 2 to 6, a factor of 1.5 gives 8.
Vector3 Lerp3(const TweenValue& a, const TweenValue& b, float f) {
    return {a.v[0] + (b.v[0] - a.v[0]) * f, a.v[1] + (b.v[1] - a.v[1]) * f, a.v[2] + (b.v[2] - a.v[2]) * f};
}

TweenValue Lerp4(const TweenValue& a, const TweenValue& b, float f) {
    TweenValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
    return out;
}

// Reads the shake path as evenly spaced points joined by straight lines. Unlike the blends above
// it clamps the factor, because there are no points beyond the ends of the path.
Vector3 SampleShake(const std::vector<Vector3>& path, float f) {
    if (path.size() < 2) return {};
    const float segments = static_cast<float>(path.size() - 1);
    const float at = std::clamp(f, 0.0f, 1.0f) * segments;
    // The index stops at the last but one point so that i + 1 stays valid. With 5 points, f = 1
    // gives at = 4 and i = 3, and the blend factor of 1 lands on the last point.
    const auto i = std::min(static_cast<std::size_t>(at), path.size() - 2);
    return Vector3::LerpUnclamped(path[i], path[i + 1], at - static_cast<float>(i));
}

// The shortest way from the start to the end rotation, set up once so that a frame needs two sines.
void PrepareSlerp(TweenRecord& r) {
    const Quaternion a = r.start.AsQuaternion();
    Quaternion b = r.end.AsQuaternion();
    float cosine = Quaternion::Dot(a, b);
    // A quaternion and its negation are the same rotation, and a negative dot product means the
    // blend would take the long way round. The flipped end is written back because Slerp reads it
    // from the record.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
        r.end = TweenValue::Of(b);
    }
    // Close to a cosine of 1 the sine of the angle nears zero and its inverse blows up. An angle
    // of zero tells Slerp to use the plain linear weights instead.
    if (cosine > 0.9995f) {
        r.slerpAngle = 0.0f;
        r.slerpInverseSine = 0.0f;
    } else {
        r.slerpAngle = std::acos(cosine);
        r.slerpInverseSine = 1.0f / std::sin(r.slerpAngle);
    }
}

// Unit length along the great circle for any f, so eases that overshoot stay rotations; nearly equal
// rotations are blended straight and left to the caller to normalise.
inline Quaternion Slerp(const TweenRecord& r, float f) {
    float s0 = 1.0f - f;
    float s1 = f;
    if (r.slerpAngle > 0.0f) {
        s0 = std::sin(s0 * r.slerpAngle) * r.slerpInverseSine;
        s1 = std::sin(s1 * r.slerpAngle) * r.slerpInverseSine;
    }
    const TweenValue& a = r.start;
    const TweenValue& b = r.end;
    return {s0 * a.v[0] + s1 * b.v[0], s0 * a.v[1] + s1 * b.v[1], s0 * a.v[2] + s1 * b.v[2],
            s0 * a.v[3] + s1 * b.v[3]};
}

bool IsRotation(TweenKind kind) {
    return kind == TweenKind::LocalRotation || kind == TweenKind::Rotation || kind == TweenKind::Quaternion;
}

}  // namespace

// Takes one tween through whatever is left of its delay and its startup, then advances it. Finish
// may be reached from here and reads the callbacks of a retired record, so the caller has to hold
// a pool scope open, as Complete and Kill do for themselves.
void TweenPlayer::StepSlow(std::uint32_t index, float dt) {
    TweenRecord& r = pool_.record(index);
    if (!TargetAlive(r)) {
        Drop(index);
        return;
    }
    const std::uint32_t generation = r.generation;
    if (r.delayElapsed < r.delay) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay) return;
        // Only the time left over after the delay goes into the tween, so its timing does not
        // depend on the frame rate. With a delay of 0.5, 0.4 already waited and a step of 0.25,
        // the tween advances by 0.15.
        dt = r.delayElapsed - r.delay;
        r.delayElapsed = r.delay;
    }
    if (!r.started) {
        if (!Startup(index, true)) {
            Drop(index);
            return;
        }
        // Startup may have run onStart, which can end this tween. The record may then no longer
        // belong to it, so it must not be advanced.
        if (r.generation != generation) return;
    }
    Advance(index, dt);
}

// Jumps to the end of the last loop, skipping any delay, and ends the tween with its callbacks. A
// tween that has not started is started first, since the end state may depend on the start value,
// as it does for relative tweens.
void TweenPlayer::Complete(std::uint32_t index) {
    TweenPool::Scope scope(pool_);
    TweenRecord& r = pool_.record(index);
    // The callbacks below may ask to complete the same tween again. This flag makes that inner
    // call do nothing, so the tween is not finished twice.
    if (r.finishing) return;
    if (!TargetAlive(r)) {
        Drop(index);
        return;
    }
    const std::uint32_t generation = r.generation;
    r.finishing = true;
    r.delayElapsed = r.delay;
    if (!r.started) {
        if (!Startup(index, true)) {
            Drop(index);
            return;
        }
        if (r.generation != generation) return;
    }
    // An endless tween has no last loop, so it ends with the loop it is in.
    const int loop = r.loops < 0 ? r.completedLoops : std::max(0, r.loops - 1);
    r.complete = true;
    MoveTo(index, loop, r.duration, false, true);
    if (r.generation != generation) return;
    if (r.hasOnUpdate && !CallLive(index, &TweenExtras::onUpdate)) return;
    Finish(index);
}

void TweenPlayer::Kill(std::uint32_t index, bool complete) {
    TweenPool::Scope scope(pool_);
    if (complete) {
        Complete(index);
        return;
    }
    // Read before Drop, while the record still belongs to this tween. If the target is gone the
    // tween ends without calling onKill.
    const bool alive = TargetAlive(pool_.record(index));
    Drop(index);
    if (alive) CallGuarded(pool_.extras(index).onKill);
}

// Goes back to the beginning but keeps the started flag, so a tween that has already played
// repeats from the start value it first read and does not call onStart again. One that has not
// started has nothing to rewind and reads its start value later as usual.
void TweenPlayer::Restart(std::uint32_t index, bool includeDelay) {
    TweenRecord& r = pool_.record(index);
    r.finishing = false;
    r.playing = true;
    if (r.started) Rewind(index);
    r.delayElapsed = includeDelay ? 0.0f : r.delay;
}

// Retires a record without calling back, and with a sequence also the children nested in it at any
// depth. A record already retired is left alone, and children are looked up by generation so that
// a reused slot is not dropped by mistake.
void TweenPlayer::Drop(std::uint32_t index) {
    TweenRecord& r = pool_.record(index);
    if (!r.inUse) return;
    if (r.kind == TweenKind::Sequence) {
        for (const SequenceItem& item : pool_.extras(index).items) {
            if (!item.callback && pool_.Find(item.index, item.generation)) Drop(item.index);
        }
    }
    pool_.Retire(index);
}

// Reads the start value from the target and settles the end value. A false result means that the
// target is gone and the caller must deal with the record; a tween that was ended by its own
// onStart gives true, and callers detect that by the generation.
bool TweenPlayer::Startup(std::uint32_t index, bool callbacks) {
    TweenRecord& r = pool_.record(index);
    TweenExtras& e = pool_.extras(index);
    // Rewinding does not clear this, which matters below: relative tweens and the slerp setup
    // overwrite the end value, and a second run would add the offset twice.
    r.started = true;
    r.inverseDuration = r.duration > 0.0f ? 1.0f / r.duration : 0.0f;
    if (!TargetAlive(r)) return false;
    Transform* t = r.transform;
    switch (r.kind) {
        case TweenKind::Empty:
            break;
        case TweenKind::Sequence:
            // From here on the list of items must not change, because RenderSequence walks it by
            // reference while callbacks run.
            r.locked = true;
            r.fresh = true;
            r.lastMapped = 0.0f;
            break;
        case TweenKind::LocalPosition:
        case TweenKind::LocalJump:
            r.start = TweenValue::Of(t->localPosition());
            break;
        case TweenKind::Position:
        case TweenKind::Jump:
            r.start = TweenValue::Of(t->position());
            break;
        case TweenKind::LocalPositionAxis:
            r.start = TweenValue::Of(t->localPosition()[r.count]);
            break;
        case TweenKind::PositionAxis:
            r.start = TweenValue::Of(t->position()[r.count]);
            break;
        case TweenKind::LocalRotation:
            r.start = TweenValue::Of(t->localRotation());
            break;
        case TweenKind::Rotation:
            r.start = TweenValue::Of(t->rotation());
            break;
        case TweenKind::LocalEuler:
            r.start = TweenValue::Of(t->localEulerAngles());
            break;
        case TweenKind::Euler:
            r.start = TweenValue::Of(t->eulerAngles());
            break;
        case TweenKind::LocalScale:
            r.start = TweenValue::Of(t->localScale());
            break;
        case TweenKind::ShakePosition:
            r.start = TweenValue::Of(t->localPosition());
            BuildShakePath(r, e);
            break;
        case TweenKind::ShakeRotation:
            r.start = TweenValue::Of(t->localRotation());
            BuildShakePath(r, e);
            break;
        case TweenKind::Alpha:
            r.start = TweenValue::Of(r.alphaGet(r.alphaTarget));
            break;
        case TweenKind::Float:
        case TweenKind::Vector2:
        case TweenKind::Vector3:
        case TweenKind::Color:
        case TweenKind::Quaternion:
            if (e.getter) {
                try {
                    r.start = e.getter();
                } catch (const std::exception& error) {
                    Log::Error(std::string("A tween's getter failed: ") + error.what());
                }
            }
            break;
    }
    // The end value was given as an offset and becomes absolute here: a start of 3 and an end of 2
    // give 5. Rotations are combined by multiplication, as adding their components would not give
    // a rotation. This has to come before PrepareSlerp, which needs the final end value.
    if (r.relative) {
        if (IsRotation(r.kind)) {
            r.end = TweenValue::Of(r.start.AsQuaternion() * r.end.AsQuaternion());
        } else {
            for (int i = 0; i < 4; ++i) r.end.v[i] += r.start.v[i];
        }
    }
    if (IsRotation(r.kind)) PrepareSlerp(r);
    if (callbacks && e.onStart) {
        const std::uint32_t generation = r.generation;
        CallLive(index, &TweenExtras::onStart);
        return r.generation != generation || TargetAlive(r);
    }
    return true;
}

// Adds the time to a started tween, renders it once and then calls back in the order onUpdate,
// onStepComplete, onComplete, onKill. Each callback may end the tween, and the later steps are
// skipped if it does.
void TweenPlayer::Advance(std::uint32_t index, float dt) {
    TweenRecord& r = pool_.record(index);
    const std::uint32_t generation = r.generation;
    int loop = r.completedLoops;
    float position = r.position + dt;
    bool done = false;
    if (r.duration <= 0.0f) {
        // Without a length there is nothing to divide by, so the tween goes straight to its last
        // loop and ends in this step, even if it was set to loop endlessly.
        loop = std::max(0, r.loops - 1);
        position = 0.0f;
        done = true;
    } else {
        if (position >= r.duration) {
            // A long step can end several cycles at once. With a duration of 1, a position of 2.5
            // carries 2 loops and leaves 0.5; the clamp below catches a remainder that rounding
            // pushed under zero.
            const float carries = std::floor(position / r.duration);
            loop += static_cast<int>(carries);
            position = std::max(0.0f, position - carries * r.duration);
        }
        if (r.loops >= 0 && loop >= r.loops) {
            loop = r.loops - 1;
            position = r.duration;
            done = true;
        }
    }
    // The final cycle does not raise the loop number, so it is added separately. With 3 loops,
    // going from loop 1 to the end moves the loop to 2 and counts 2 ended cycles.
    const int cyclesEnded = loop - r.completedLoops + (done ? 1 : 0);
    // Set before rendering, because for a tween without length this flag is what makes RawProgress
    // give 1 rather than 0.
    r.complete = done;
    MoveTo(index, loop, position, false, false);
    if (r.generation != generation) return;
    if (r.hasOnUpdate && !CallLive(index, &TweenExtras::onUpdate)) return;
    if (r.hasOnStepComplete) {
        for (int i = 0; i < cyclesEnded; ++i) {
            if (!CallLive(index, &TweenExtras::onStepComplete)) return;
        }
    }
    if (done) Finish(index);
}

// The record is retired before the callbacks run, so they see a tween that has already ended and
// cannot end it a second time. This works only inside an open pool scope.
void TweenPlayer::Finish(std::uint32_t index) {
    TweenRecord& r = pool_.record(index);
    r.complete = true;
    Drop(index);
    // Retired records keep their callbacks until the pool's scope ends.
    const TweenExtras& e = pool_.extras(index);
    CallGuarded(e.onComplete);
    CallGuarded(e.onKill);
}

// Puts a tween at a given loop and position. A plain tween depends on nothing but those two and is
// rendered once, while a sequence has to play through each cycle boundary in between so that its
// children and callbacks are not missed.
void TweenPlayer::MoveTo(std::uint32_t index, int loop, float position, bool silent, bool skipCycles) {
    TweenRecord& r = pool_.record(index);
    if (r.kind != TweenKind::Sequence) {
        r.completedLoops = loop;
        r.position = position;
        if (TargetAlive(r)) Render(index, r);
        return;
    }
    const std::uint32_t generation = r.generation;
    while (r.completedLoops < loop) {
        r.position = r.duration;
        RenderSequence(index, SequenceTime(index), silent);
        if (r.generation != generation) return;
        // Complete skips the cycles in the middle. At loop 2 of 10 it plays loop 2 to its end and
        // goes straight to loop 9, so the callbacks of the loops between do not run.
        r.completedLoops = skipCycles ? loop : r.completedLoops + 1;
        r.position = 0.0f;
        // The next cycle starts from time 0 again, so the children go back to their starts. A yoyo
        // cycle begins at the time where the last one ended and needs no reset.
        if (r.loopType != LoopType::Yoyo) {
            RewindChildren(index);
            r.lastMapped = 0.0f;
            r.fresh = true;
        }
    }
    // Going back happens when a parent sequence runs backwards over a nested one.
    while (r.completedLoops > loop) {
        r.position = 0.0f;
        RenderSequence(index, SequenceTime(index), silent);
        if (r.generation != generation) return;
        --r.completedLoops;
        r.position = r.duration;
        // The earlier cycle is entered from its end, so the children are first put there silently;
        // this is a jump and not time that was played.
        if (r.loopType != LoopType::Yoyo) RenderSequence(index, r.duration, true);
    }
    r.position = position;
    RenderSequence(index, SequenceTime(index), silent);
}

// Moves the timeline from the last rendered time to the given one, in whichever direction that
// lies. Items run in list order going forward and in reverse going back, so that where several
// children change the same property, the earlier one has the last word on the way back.
void TweenPlayer::RenderSequence(std::uint32_t index, float to, bool silent) {
    TweenRecord& r = pool_.record(index);
    if (!TargetAlive(r)) return;
    const std::uint32_t generation = r.generation;
    const float from = r.lastMapped;
    const bool fresh = r.fresh;
    // Stored before any callback runs. A callback that restarts the sequence resets these two
    // fields, and writing them afterwards would undo that.
    r.lastMapped = to;
    r.fresh = false;
    // The timeline is locked, so the items stay where they are while callbacks run.
    const std::vector<SequenceItem>& items = pool_.extras(index).items;
    const std::size_t count = items.size();
    if (to >= from) {
        for (std::size_t i = 0; i < count; ++i) {
            const SequenceItem& item = items[i];
            if (item.callback) {
                // The old time is left out and the new one included, so a callback on a frame
                // boundary runs once: moving from 0.2 to 0.5 and then to 0.8 calls an item at 0.5
                // in the first step only. A fresh timeline includes its first instant, or items at
                // time 0 would never run.
                const bool crossed = (fresh ? item.start >= from : item.start > from) && item.start <= to;
                if (!silent && crossed) CallGuarded(item.callback);
            } else {
                TweenRecord* child = pool_.Find(item.index, item.generation);
                if (child && item.start <= to && !child->complete)
                    GotoChild(item.index, to - item.start, silent);
            }
            if (r.generation != generation) return;
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            const SequenceItem& item = items[i];
            if (item.callback) {
                const bool crossed = (fresh ? item.start <= from : item.start < from) && item.start >= to;
                if (!silent && crossed) CallGuarded(item.callback);
            } else {
                TweenRecord* child = pool_.Find(item.index, item.generation);
                // A child that was never reached, or is already back at its start, has nothing to
                // undo.
                const bool moved = child && child->started &&
                                   (child->complete || child->completedLoops > 0 || child->position > 0.0f);
                // An instant child has no time to run back through, so passing its start undoes it.
                if (moved && to < item.start && child->duration <= 0.0f) {
                    Rewind(item.index);
                } else if (moved && to < item.end) {
                    GotoChild(item.index, to - item.start, silent);
                }
            }
            if (r.generation != generation) return;
        }
    }
}

// Places a child at a time measured from its own start and calls its callbacks unless silent. A
// child whose target is gone is passed over and the rest of the sequence plays on.
void TweenPlayer::GotoChild(std::uint32_t index, float time, bool silent) {
    TweenRecord& c = pool_.record(index);
    if (!TargetAlive(c)) return;
    const std::uint32_t generation = c.generation;
    if (!c.started) {
        if (!Startup(index, !silent)) {
            // Marked complete so that the forward pass does not try to start it again.
            c.complete = true;
            return;
        }
        if (c.generation != generation) return;
    }
    // An endless child counts as a single loop here, since the total length has to be finite.
    const int loops = std::max(1, c.loops);
    const float full = c.duration * static_cast<float>(loops);
    time = std::clamp(time, 0.0f, full);
    const bool wasComplete = c.complete;
    const int before = c.completedLoops;
    const bool done = time >= full;
    int loop = loops - 1;
    float position = c.duration;
    if (c.duration <= 0.0f) {
        position = 0.0f;
    } else if (!done) {
        // With a duration of 2 and 3 loops, a time of 5 gives loop 2 and position 1. The full time
        // of 6 skips this branch and stays at position 2 of loop 2, not at the start of a fourth
        // loop.
        loop = std::min(loops - 1, static_cast<int>(time / c.duration));
        position = time - static_cast<float>(loop) * c.duration;
    }
    c.complete = done;
    MoveTo(index, loop, position, silent, false);
    if (silent || c.generation != generation) return;
    if (c.hasOnUpdate && !CallLive(index, &TweenExtras::onUpdate)) return;
    if (loop > before && c.hasOnStepComplete && !CallLive(index, &TweenExtras::onStepComplete)) return;
    // A child calls onComplete when it goes from unfinished to finished, so being rendered again
    // at its end does not repeat the call. Its record stays in the pool, because the sequence may
    // play it again.
    if (done && !wasComplete) CallLive(index, &TweenExtras::onComplete);
}

void TweenPlayer::RewindChildren(std::uint32_t index) {
    const std::vector<SequenceItem>& items = pool_.extras(index).items;
    // Last to first, so that the earliest child to change a property is the one that sets it back
    // to its original value.
    for (std::size_t i = items.size(); i-- > 0;) {
        const SequenceItem& item = items[i];
        if (item.callback) continue;
        TweenRecord* child = pool_.Find(item.index, item.generation);
        if (child && child->started) Rewind(item.index);
    }
}

// Puts the tween back at position 0 of its first loop and shows that state, without its callbacks.
// The start value stays as it was read, and the delay is left to the caller.
void TweenPlayer::Rewind(std::uint32_t index) {
    TweenRecord& r = pool_.record(index);
    r.completedLoops = 0;
    r.position = 0.0f;
    r.complete = false;
    if (r.kind == TweenKind::Sequence) {
        RewindChildren(index);
        r.lastMapped = 0.0f;
        r.fresh = true;
    } else if (TargetAlive(r)) {
        Render(index, r);
    }
}

// Position within the loop from 0 to 1, before easing. Odd yoyo loops are mirrored, so at 0.5 of a
// duration of 2 the result is 0.25 on the way out and 0.75 on the way back; mirroring before the
// ease makes the return retrace the same curve.
float TweenPlayer::RawProgress(const TweenRecord& r) {
    const float u = r.duration > 0.0f ? r.position * r.inverseDuration : (r.complete ? 1.0f : 0.0f);
    return r.loopType == LoopType::Yoyo && (r.completedLoops & 1) != 0 ? 1.0f - u : u;
}

float TweenPlayer::Eased(std::uint32_t index, const TweenRecord& r, float u) {
    if (r.customEase) return pool_.extras(index).curve.Evaluate(u);
    if (r.easeParameters) return Easing::Evaluate(r.ease, u, r.overshoot, r.period);
    // The default ease, spelled out here because most tweens use it.
    return r.ease == Ease::OutQuad ? u * (2.0f - u) : Easing::Evaluate(r.ease, u);
}

// The ease of a sequence bends the time of its whole timeline, so the children are sampled at this
// time and not at the elapsed one.
float TweenPlayer::SequenceTime(std::uint32_t index) {
    const TweenRecord& r = pool_.record(index);
    return Eased(index, r, RawProgress(r)) * r.duration;
}

void TweenPlayer::Render(std::uint32_t index, TweenRecord& r) {
    const float u = RawProgress(r);
    const float eased = Eased(index, r, u);
    // Each finished incremental loop adds one whole start-to-end distance. From 0 to 10, halfway
    // through loop 2, the factor is 2.5 and the value 25.
    const float f =
        r.loopType == LoopType::Incremental ? eased + static_cast<float>(r.completedLoops) : eased;
    Transform* t = r.transform;
    switch (r.kind) {
        case TweenKind::LocalPosition:
            t->SetLocalPosition(Lerp3(r.start, r.end, f));
            break;
        case TweenKind::Position:
            t->SetPosition(Lerp3(r.start, r.end, f));
            break;
        case TweenKind::LocalRotation:
            t->SetLocalRotation(Slerp(r, f));
            break;
        case TweenKind::Rotation:
            t->SetRotation(Slerp(r, f));
            break;
        case TweenKind::LocalScale:
            t->SetLocalScale(Lerp3(r.start, r.end, f));
            break;
        default:
            RenderOther(index, r, u, eased, f);
    }
}

// The kinds that take more work than a blend, kept apart so that the common ones stay light.
void TweenPlayer::RenderOther(std::uint32_t index, TweenRecord& r, float u, float eased, float f) {
    Transform* t = r.transform;
    switch (r.kind) {
        case TweenKind::Empty:
        case TweenKind::Sequence:
        case TweenKind::LocalPosition:
        case TweenKind::Position:
        case TweenKind::LocalRotation:
        case TweenKind::Rotation:
        case TweenKind::LocalScale:
            break;
        case TweenKind::LocalPositionAxis: {
            // Read afresh every frame and changed in one component, so that other tweens or code
            // can move the remaining axes at the same time. For the axis kinds count holds the
            // axis index.
            Vector3 p = t->localPosition();
            p[r.count] = r.start.v[0] + (r.end.v[0] - r.start.v[0]) * f;
            t->SetLocalPosition(p);
            break;
        }
        case TweenKind::PositionAxis: {
            Vector3 p = t->position();
            p[r.count] = r.start.v[0] + (r.end.v[0] - r.start.v[0]) * f;
            t->SetPosition(p);
            break;
        }
        case TweenKind::LocalEuler:
            t->SetLocalEulerAngles(Lerp3(r.start, r.end, f));
            break;
        case TweenKind::Euler:
            t->SetEulerAngles(Lerp3(r.start, r.end, f));
            break;
        case TweenKind::LocalJump:
        case TweenKind::Jump: {
            Vector3 p = Lerp3(r.start, r.end, f);
            // Hops follow the uneased progress, so each takes the same time even when the travel
            // is eased. For the jump kinds count is the number of hops: with 3 of them, u = 0.5
            // gives 1.5, halfway through the second.
            const float hops = u * static_cast<float>(r.count);
            const float arc = u >= 1.0f ? 0.0f : hops - std::floor(hops);
            // A parabola that is 0 at both ends of a hop; the factor 4 makes its peak at arc = 0.5
            // exactly the jump's power.
            p.y += r.amount * 4.0f * arc * (1.0f - arc);
            if (r.kind == TweenKind::LocalJump) {
                t->SetLocalPosition(p);
            } else {
                t->SetPosition(p);
            }
            break;
        }
        case TweenKind::ShakePosition:
            t->SetLocalPosition(r.start.AsVector3() + SampleShake(pool_.extras(index).shakePath, eased));
            break;
        case TweenKind::ShakeRotation:
            t->SetLocalRotation(r.start.AsQuaternion() *
                                Quaternion::Euler(SampleShake(pool_.extras(index).shakePath, eased)));
            break;
        case TweenKind::Alpha:
            r.alphaSet(r.alphaTarget, r.start.v[0] + (r.end.v[0] - r.start.v[0]) * f);
            break;
        case TweenKind::Float:
        case TweenKind::Vector2:
        case TweenKind::Vector3:
        case TweenKind::Color:
        case TweenKind::Quaternion: {
            const TweenExtras& e = pool_.extras(index);
            if (!e.setter) break;
            // Slerp blends nearly equal rotations in a straight line, which shortens them
            // slightly, so the setter is given a normalised value.
            const TweenValue value = r.kind == TweenKind::Quaternion
                                         ? TweenValue::Of(Slerp(r, f).normalized())
                                         : Lerp4(r.start, r.end, f);
            try {
                e.setter(value);
            } catch (const std::exception& error) {
                Log::Error(std::string("A tween's setter failed: ") + error.what());
            }
            break;
        }
    }
}

void TweenPlayer::BuildShakePath(TweenRecord& r, TweenExtras& e) {
    const Vector3 strength = e.shakeStrength;
    // At least two segments, so that there is one swing between the fixed ends. A vibrato of 10
    // over 0.5 seconds gives 5 segments and 6 points.
    const int segments =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(e.shakeVibrato) * r.duration)));
    // Axes with no strength stay still, and the swing direction lives in the others alone.
    const Vector3 mask(strength.x != 0.0f ? 1.0f : 0.0f, strength.y != 0.0f ? 1.0f : 0.0f,
                       strength.z != 0.0f ? 1.0f : 0.0f);
    std::vector<Vector3>& path = e.shakePath;
    // The first and last points stay zero, which is what makes the shake begin and end exactly at
    // the start value.
    path.assign(static_cast<std::size_t>(segments) + 1, Vector3::zero());
    Vector3 direction;
    for (int i = 1; i < segments; ++i) {
        Vector3 next;
        if (i == 1) {
            next = random_.onUnitSphere();
        } else {
            // Angle and axis are drawn in separate statements to keep their order fixed. Changing
            // the order or number of draws changes what the same seed produces.
            const float angle = random_.Range(-e.shakeRandomness, e.shakeRandomness);
            next = Quaternion::AngleAxis(angle, random_.onUnitSphere()) * (-direction);
        }
        next = Vector3::Scale(next, mask).normalized();
        // A swing that lost all its length to the mask goes back the way the last one came.
        if (next.sqrMagnitude() < 1e-6f) next = i == 1 ? mask.normalized() : -direction;
        direction = next;
        // With 5 segments the swings are scaled by 0.8, 0.6, 0.4 and 0.2.
        const float fade =
            e.shakeFadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
        path[static_cast<std::size_t>(i)] = Vector3::Scale(direction, strength) * fade;
    }
}

// Calls one callback of a tween and tells whether the tween is still alive afterwards; on false
// the caller must leave the record alone.
bool TweenPlayer::CallLive(std::uint32_t index, std::function<void()> TweenExtras::*slot) {
    TweenRecord& r = pool_.record(index);
    const std::uint32_t generation = r.generation;
    TweenExtras& e = pool_.extras(index);
    // Moved out while it runs, so that the callback may replace itself safely.
    const std::uint32_t version = e.callbackVersion;
    std::function<void()> fn = std::move(e.*slot);
    e.*slot = nullptr;
    CallGuarded(fn);
    const bool alive = r.generation == generation;
    // Put back only if the tween is still the same and no callback was replaced during the call,
    // as this would overwrite the new one.
    if (alive && e.callbackVersion == version) e.*slot = std::move(fn);
    return alive;
}

// Exceptions are logged and go no further, so a failing callback does not stop the tween or the
// others in the same update.
void TweenPlayer::CallGuarded(const std::function<void()>& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& error) {
        Log::Error(std::string("A tween callback failed: ") + error.what());
    } catch (...) {
        Log::Error("A tween callback failed with an unknown error");
    }
}

}  // namespace engine::detail
