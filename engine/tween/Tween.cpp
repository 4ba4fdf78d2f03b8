/*
 * Carries out the calls made on a handle by looking up the tween's record afresh each time.
 * Settings and queries use Resolve and fall back to doing nothing or to a default value when the
 * tween has ended. Control calls use ResolveRoot, which also turns away a tween owned by a
 * sequence. Pause and Play just flip a flag in the record, whereas Kill, Complete and Restart are
 * passed on to the manager's player.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/events/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

TweenRecord* TweenHandle::Resolve() const {
    TweenManager* m = manager();
    // The generation tells this tween from a later one that reuses the same index.
    return m ? m->pool_.Find(index_, generation_) : nullptr;
}

TweenRecord* TweenHandle::ResolveRoot(const char* operation) const {
    TweenRecord* r = Resolve();
    // Null has two causes for the caller, an ended tween and a nested one, but only the nested one
    // is logged.
    if (r && r->parent != kNoParent) {
        Log::Warning(std::string("Tween.") + operation +
                     ": the tween belongs to a sequence; control the sequence instead");
        return nullptr;
    }
    return r;
}

void TweenHandle::Kill(bool complete) const {
    if (ResolveRoot("Kill")) manager()->player_.Kill(index_, complete);
}

void TweenHandle::Complete() const {
    if (ResolveRoot("Complete")) manager()->player_.Complete(index_);
}

void TweenHandle::Pause() const {
    if (TweenRecord* r = ResolveRoot("Pause")) r->playing = false;
}

void TweenHandle::Play() const {
    if (TweenRecord* r = ResolveRoot("Play")) r->playing = true;
}

void TweenHandle::Restart(bool includeDelay) const {
    if (!ResolveRoot("Restart")) return;
    TweenManager* m = manager();
    TweenPool::Scope scope(m->pool_);
    m->player_.Restart(index_, includeDelay);
}

bool TweenHandle::IsActive() const {
    return Resolve() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Resolve();
    return r && r->playing && !r->complete;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenRecord* r = Resolve();
    if (!r) return 0.0f;
    // With a duration of 2, three completed cycles and a position of 0.5, this gives 6.5, or 0.5
    // without the loops.
    return includeLoops ? static_cast<float>(r->completedLoops) * r->duration + r->position : r->position;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* r = Resolve();
    if (!r) return 0.0f;
    if (!includeLoops) return r->duration;
    // Endless loops are stored as -1, so the product below would be negative for them. A cycle of
    // zero length stays at 0 however often it repeats.
    if (r->loops < 0) return r->duration > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return r->duration * static_cast<float>(r->loops);
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* r = Resolve();
    return r ? r->completedLoops : 0;
}

void TweenHandle::SetEaseImpl(Ease ease, bool parameters, float overshootOrAmplitude, float period) const {
    if (TweenRecord* r = Resolve()) {
        r->ease = ease;
        r->easeParameters = parameters;
        r->overshoot = overshootOrAmplitude;
        r->period = period;
        // The last call wins: a named ease switches off a curve set earlier, and SetCurveImpl
        // switches the curve on again.
        r->customEase = false;
    }
}

void TweenHandle::SetCurveImpl(const AnimationCurve& curve) const {
    if (TweenRecord* r = Resolve()) {
        manager()->pool_.extras(index_).curve = curve;
        r->customEase = true;
    }
}

void TweenHandle::SetDelayImpl(float seconds) const {
    TweenRecord* r = Resolve();
    if (!r) return;
    // Sequence::Add has already worked the delay into the item's start time, so a later change
    // would leave the two out of step.
    if (r->parent != kNoParent || r->started) {
        Log::Warning("Tween.SetDelay: the tween has started or belongs to a sequence; the delay is ignored");
        return;
    }
    r->delay = std::max(0.0f, seconds);
}

void TweenHandle::SetLoopsImpl(int loops, LoopType type) const {
    TweenRecord* r = Resolve();
    if (!r) return;
    // The item's end in the sequence was computed from the loop count, so the count is fixed from
    // then on.
    if (r->parent != kNoParent) {
        Log::Warning("Tween.SetLoops: the tween belongs to a sequence; its loops are ignored");
        return;
    }
    // Every negative count becomes -1 and 0 becomes 1, so the stored value is either -1 or at
    // least 1.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
}

void TweenHandle::SetUpdateImpl(bool ignoreTimeScale) const {
    if (TweenRecord* r = Resolve()) r->ignoreTimeScale = ignoreTimeScale;
}

void TweenHandle::SetRelativeImpl(bool relative) const {
    TweenRecord* r = Resolve();
    if (!r) return;
    if (r->started) {
        Log::Warning("Tween.SetRelative: the tween has started; the setting is ignored");
        return;
    }
    r->relative = relative;
}

void TweenHandle::SetIdImpl(TweenId id) const {
    if (Resolve()) manager()->pool_.extras(index_).id = std::move(id);
}

void TweenHandle::SetTargetImpl(const void* target) const {
    if (TweenRecord* r = Resolve()) r->target = target;
}

void TweenHandle::SetLinkImpl(GameObject& object) const {
    if (TweenRecord* r = Resolve()) {
        r->link = object.anchor();
        r->linked = true;
    }
}

// Each kind holds one function, so a second call replaces the first and an empty function clears
// it. The version grows on every such call, including one that clears. For Update and
// StepComplete, a flag in the record mirrors whether a function is set and has to change together
// with it.
void TweenHandle::SetCallbackImpl(Callback which, std::function<void()> fn) const {
    TweenRecord* r = Resolve();
    if (!r) return;
    TweenExtras& e = manager()->pool_.extras(index_);
    ++e.callbackVersion;
    switch (which) {
        case Callback::Start:
            e.onStart = std::move(fn);
            break;
        case Callback::Update:
            r->hasOnUpdate = static_cast<bool>(fn);
            e.onUpdate = std::move(fn);
            break;
        case Callback::StepComplete:
            r->hasOnStepComplete = static_cast<bool>(fn);
            e.onStepComplete = std::move(fn);
            break;
        case Callback::Complete:
            e.onComplete = std::move(fn);
            break;
        case Callback::Kill:
            e.onKill = std::move(fn);
            break;
    }
}

}  // namespace engine::detail
