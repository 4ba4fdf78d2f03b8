#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace engine {

class AnimationCurve;
class GameObject;
class Sequence;
class TweenManager;

namespace detail {

struct TweenRecord;

// Shared by a manager and every handle it gave out; emptied when the manager goes away.
struct TweenLink {
    TweenManager* manager = nullptr;
};

// A reference to one tween or sequence of a manager. Once the tween has ended, or its manager is gone,
// every call does nothing and every query reads as for an ended tween.
class TweenHandle {
public:
    // Stops the tween; with `complete`, it jumps to its end and calls back as completing does first.
    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;
    void Restart(bool includeDelay = true) const;

    bool IsActive() const;
    // Active and neither paused nor complete; a tween waiting out its delay is playing.
    bool IsPlaying() const;
    // Seconds played, without the delay.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one cycle, or of all of them (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

protected:
    enum class Callback { Start, Update, StepComplete, Complete, Kill };

    TweenHandle() = default;
    TweenHandle(std::shared_ptr<TweenLink> link, std::uint32_t index, std::uint32_t generation)
        : link_(std::move(link)), index_(index), generation_(generation) {}

    void SetEaseImpl(Ease ease, bool parameters, float overshootOrAmplitude, float period) const;
    void SetCurveImpl(const AnimationCurve& curve) const;
    void SetDelayImpl(float seconds) const;
    void SetLoopsImpl(int loops, LoopType type) const;
    void SetUpdateImpl(bool ignoreTimeScale) const;
    void SetRelativeImpl(bool relative) const;
    void SetIdImpl(TweenId id) const;
    void SetTargetImpl(const void* target) const;
    void SetLinkImpl(GameObject& object) const;
    void SetCallbackImpl(Callback which, std::function<void()> fn) const;
    TweenManager* manager() const { return link_ ? link_->manager : nullptr; }
    // The record behind this handle while the tween lives, else null.
    TweenRecord* Resolve() const;
    // Control calls act on whole tweens only: a tween inside a sequence refuses them (logged).
    TweenRecord* ResolveRoot(const char* operation) const;

private:
    friend class engine::TweenManager;
    friend class engine::Sequence;
    std::shared_ptr<TweenLink> link_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace detail

// The settings every tween and sequence takes, each returning the handle for chaining. Timing settings
// (delay, loops, relative) apply before the tween starts; on a tween nested in a sequence they are refused.
template <class Self>
class BasicTween : public detail::TweenHandle {
public:
    Self& SetEase(Ease ease) {
        SetEaseImpl(ease, false, 0.0f, 0.0f);
        return self();
    }
    // See Easing::Evaluate for the two parameters.
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) {
        SetEaseImpl(ease, true, overshootOrAmplitude, period);
        return self();
    }
    // A curve over 0..1 in place of a named ease.
    Self& SetEase(const AnimationCurve& curve) {
        SetCurveImpl(curve);
        return self();
    }
    Self& SetDelay(float seconds) {
        SetDelayImpl(seconds);
        return self();
    }
    // -1 loops for ever; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return self();
    }
    // True: runs on real time, ignoring the time scale.
    Self& SetUpdate(bool ignoreTimeScale) {
        SetUpdateImpl(ignoreTimeScale);
        return self();
    }
    // The end value is taken as an offset from the start value (a rotation is applied on top of it).
    Self& SetRelative(bool relative = true) {
        SetRelativeImpl(relative);
        return self();
    }
    Self& SetId(TweenId id) {
        SetIdImpl(std::move(id));
        return self();
    }
    // The object to find the tween by (TweenManager::KillTarget); transform tweens have their transform.
    template <class T>
    Self& SetTarget(const T& target) {
        SetTargetImpl(TweenKey(&target));
        return self();
    }
    // The tween dies, with no callback, when the object is destroyed.
    Self& SetLink(GameObject& object) {
        SetLinkImpl(object);
        return self();
    }
    // Once, when the tween first plays after its delay.
    Self& OnStart(std::function<void()> fn) { return On(Callback::Start, std::move(fn)); }
    // After every frame that moved the tween.
    Self& OnUpdate(std::function<void()> fn) { return On(Callback::Update, std::move(fn)); }
    // At the end of every cycle of a looping tween.
    Self& OnStepComplete(std::function<void()> fn) { return On(Callback::StepComplete, std::move(fn)); }
    // Once, when the tween reaches its end (also through Complete or Kill(true)).
    Self& OnComplete(std::function<void()> fn) { return On(Callback::Complete, std::move(fn)); }
    // Once, when the tween ends for any reason other than the death of its target or link.
    Self& OnKill(std::function<void()> fn) { return On(Callback::Kill, std::move(fn)); }

protected:
    BasicTween() = default;
    BasicTween(const detail::TweenHandle& other) : detail::TweenHandle(other) {}
    BasicTween(std::shared_ptr<detail::TweenLink> link, std::uint32_t index, std::uint32_t generation)
        : detail::TweenHandle(std::move(link), index, generation) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& On(Callback which, std::function<void()> fn) {
        SetCallbackImpl(which, std::move(fn));
        return self();
    }
};

// A handle to a tween (or to any sequence, which it can hold too), safe to keep after the tween ended.
class Tween : public BasicTween<Tween> {
public:
    Tween() = default;
    Tween(const detail::TweenHandle& other) : BasicTween(other) {}

private:
    friend class TweenManager;
    Tween(std::shared_ptr<detail::TweenLink> link, std::uint32_t index, std::uint32_t generation)
        : BasicTween(std::move(link), index, generation) {}
};

}  // namespace engine
