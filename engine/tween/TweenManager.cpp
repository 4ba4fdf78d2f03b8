/*
 * Creates tweens, advances them each frame and finds them again by target or id. The factory
 * methods end in Create, which takes a record from the pool and enters it in `running_`; they then
 * fill in the fields their kind needs and return a handle. Update walks that list, passes the
 * tweens that are due to the player and drops entries that have ended or joined a sequence. An
 * entry carries a generation beside its index, so a reused record is not taken for the tween it
 * held before. Lookups go through Matches, which skips tweens inside sequences.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

using detail::TweenKind;
using detail::TweenRecord;
using detail::TweenValue;

// The link holds this manager's address, so the handles work only while the manager stays at that
// address.
TweenManager::TweenManager(Engine& engine)
    : link_(std::make_shared<detail::TweenLink>(detail::TweenLink{this})), player_(pool_, engine.random()) {}

// Handles share ownership of the link and can outlive the manager. The link is cleared before the
// members are destroyed, so a handle used while the pool is being torn down already reads as
// ended.
TweenManager::~TweenManager() {
    link_->manager = nullptr;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    detail::TweenPool::Scope scope(pool_);
    // Tweens made by callbacks during this update join the list behind `count` and first move next frame.
    const std::size_t count = running_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The entry is copied because a callback run by Step may create a tween, and growing
        // `running_` can move its elements.
        const Entry entry = running_[i];
        TweenRecord* r = entry.record;
        // A tween added to a sequence leaves the list here, since the sequence advances it from
        // then on. Stepping it here too would move it twice a frame.
        if (!r->inUse || r->generation != entry.generation || r->parent != detail::kNoParent) continue;
        const float dt = r->ignoreTimeScale ? unscaledDelta : scaledDelta;
        // A paused tween, or one whose delta is 0 because time is stopped, is not stepped. It
        // still gets the check below, so it does not linger after its target is gone.
        if (r->playing && dt > 0.0f) {
            player_.Step(entry.index, *r, dt);
        } else if (!detail::TweenPlayer::TargetAlive(*r)) {
            player_.Drop(entry.index);
        }
        // Records never move, so `r` still tells whether this tween lives on.
        if (r->inUse && r->generation == entry.generation) running_[kept++] = entry;
    }
    // Closes the gap left by ended tweens. With four old entries of which one ended and two new
    // ones behind them, `kept` is 3, the new entries move from 4 and 5 to 3 and 4, and the list
    // shrinks to 5.
    for (std::size_t i = count; i < running_.size(); ++i) running_[kept++] = running_[i];
    running_.resize(kept);
}

// ---------------------------------------------------------------- transforms

Tween TweenManager::Move(Transform& transform, Vector3 to, float duration) {
    const std::uint32_t index = CreateForTransform(TweenKind::Position, transform, duration);
    pool_.record(index).end = TweenValue::Of(to);
    return HandleTo(index);
}

Tween TweenManager::LocalMove(Transform& transform, Vector3 to, float duration) {
    const std::uint32_t index = CreateForTransform(TweenKind::LocalPosition, transform, duration);
    pool_.record(index).end = TweenValue::Of(to);
    return HandleTo(index);
}

Tween TweenManager::MoveAxis(Transform& transform, int axis, float to, float duration, bool local) {
    const std::uint32_t index = CreateForTransform(
        local ? TweenKind::LocalPositionAxis : TweenKind::PositionAxis, transform, duration);
    TweenRecord& r = pool_.record(index);
    // For the axis kinds `count` holds the axis and `end` a single number; JumpTo uses the same
    // `count` for the number of jumps.
    r.count = axis;
    r.end = TweenValue::Of(to);
    return HandleTo(index);
}

Tween TweenManager::Rotate(Transform& transform, Vector3 to, float duration, RotateMode mode) {
    return RotateTo(transform, to, duration, mode, false);
}

Tween TweenManager::Rotate(Transform& transform, Quaternion to, float duration) {
    return RotateTo(transform, to, duration, false);
}

Tween TweenManager::LocalRotate(Transform& transform, Vector3 to, float duration, RotateMode mode) {
    return RotateTo(transform, to, duration, mode, true);
}

Tween TweenManager::LocalRotate(Transform& transform, Quaternion to, float duration) {
    return RotateTo(transform, to, duration, true);
}

Tween TweenManager::RotateTo(Transform& transform, Vector3 euler, float duration, RotateMode mode,
                             bool local) {
    // A quaternion cannot hold whole turns: (0, 720, 0) becomes the identity rotation, which would
    // not spin at all. The other mode therefore keeps the Euler angles themselves as the end
    // value.
    if (mode == RotateMode::Fast) return RotateTo(transform, Quaternion::Euler(euler), duration, local);
    const std::uint32_t index =
        CreateForTransform(local ? TweenKind::LocalEuler : TweenKind::Euler, transform, duration);
    pool_.record(index).end = TweenValue::Of(euler);
    return HandleTo(index);
}

Tween TweenManager::RotateTo(Transform& transform, Quaternion to, float duration, bool local) {
    const std::uint32_t index =
        CreateForTransform(local ? TweenKind::LocalRotation : TweenKind::Rotation, transform, duration);
    // The end is stored at unit length, so a caller may pass a quaternion that has drifted from
    // it.
    pool_.record(index).end = TweenValue::Of(to.normalized());
    return HandleTo(index);
}

Tween TweenManager::Scale(Transform& transform, Vector3 to, float duration) {
    const std::uint32_t index = CreateForTransform(TweenKind::LocalScale, transform, duration);
    pool_.record(index).end = TweenValue::Of(to);
    return HandleTo(index);
}

Tween TweenManager::Jump(Transform& transform, Vector3 to, float power, int jumps, float duration) {
    return JumpTo(transform, to, power, jumps, duration, false);
}

Tween TweenManager::LocalJump(Transform& transform, Vector3 to, float power, int jumps, float duration) {
    return JumpTo(transform, to, power, jumps, duration, true);
}

Tween TweenManager::JumpTo(Transform& transform, Vector3 to, float power, int jumps, float duration,
                           bool local) {
    const std::uint32_t index =
        CreateForTransform(local ? TweenKind::LocalJump : TweenKind::Jump, transform, duration);
    TweenRecord& r = pool_.record(index);
    r.end = TweenValue::Of(to);
    // The meaning of `amount` depends on the kind: here it is the jump power, in a sequence the
    // time of the last tween placed.
    r.amount = power;
    r.count = std::max(1, jumps);
    return HandleTo(index);
}

Tween TweenManager::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Shake(transform, duration, strength, vibrato, randomness, fadeOut, false);
}

Tween TweenManager::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
    return Shake(transform, duration, strength, vibrato, randomness, fadeOut, true);
}

Tween TweenManager::Shake(Transform& transform, float duration, Vector3 strength, int vibrato,
                          float randomness, bool fadeOut, bool rotation) {
    const std::uint32_t index = CreateForTransform(
        rotation ? TweenKind::ShakeRotation : TweenKind::ShakePosition, transform, duration);
    // Replaces the default ease that Create has set. A shake gets no end value; its shape comes
    // from the settings in the extras.
    pool_.record(index).ease = Ease::Linear;
    detail::TweenExtras& e = pool_.extras(index);
    e.shakeStrength = strength;
    // At least one vibration is kept, and the randomness is held within 0 to 180, so -10 becomes 0
    // and 200 becomes 180.
    e.shakeVibrato = std::max(1, vibrato);
    e.shakeRandomness = std::clamp(randomness, 0.0f, 180.0f);
    e.shakeFadeOut = fadeOut;
    return HandleTo(index);
}

// ---------------------------------------------------------------- values

Tween TweenManager::FadeTo(void* target, const void* key, Object* guard, float (*get)(const void*),
                           void (*set)(void*, float), float to, float duration) {
    const std::uint32_t index = Create(TweenKind::Alpha, duration);
    TweenRecord& r = pool_.record(index);
    // `target` is what the two functions are called with, while `key` is what lookups compare, so
    // the two may differ. Without a guard nothing here ties the tween to the target's lifetime,
    // and the caller has to keep the target alive while the tween runs.
    r.alphaTarget = target;
    r.alphaGet = get;
    r.alphaSet = set;
    r.end = TweenValue::Of(to);
    r.target = key;
    if (guard) {
        r.guard = guard->anchor();
        r.guarded = true;
    }
    return HandleTo(index);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration) {
    // The overloads of To differ only in how they wrap their functions to speak TweenValue. The
    // wrappers call the getter and setter without testing them, so both must be set.
    return Accessor(
        TweenKind::Float, [g = std::move(getter)] { return TweenValue::Of(g()); },
        [s = std::move(setter)](const TweenValue& v) { s(v.AsFloat()); }, TweenValue::Of(to), duration);
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                       float duration) {
    return Accessor(
        TweenKind::Vector2, [g = std::move(getter)] { return TweenValue::Of(g()); },
        [s = std::move(setter)](const TweenValue& v) { s(v.AsVector2()); }, TweenValue::Of(to), duration);
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                       float duration) {
    return Accessor(
        TweenKind::Vector3, [g = std::move(getter)] { return TweenValue::Of(g()); },
        [s = std::move(setter)](const TweenValue& v) { s(v.AsVector3()); }, TweenValue::Of(to), duration);
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                       float duration) {
    return Accessor(
        TweenKind::Color, [g = std::move(getter)] { return TweenValue::Of(g()); },
        [s = std::move(setter)](const TweenValue& v) { s(v.AsColor()); }, TweenValue::Of(to), duration);
}

Tween TweenManager::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                       Quaternion to, float duration) {
    // Both the value read and the end value are normalized, so the tween runs between unit
    // quaternions.
    return Accessor(
        TweenKind::Quaternion, [g = std::move(getter)] { return TweenValue::Of(g().normalized()); },
        [s = std::move(setter)](const TweenValue& v) { s(v.AsQuaternion()); },
        TweenValue::Of(to.normalized()), duration);
}

Tween TweenManager::Accessor(TweenKind kind, std::function<TweenValue()> getter,
                             std::function<void(const TweenValue&)> setter, TweenValue to, float duration) {
    const std::uint32_t index = Create(kind, duration);
    pool_.record(index).end = to;
    detail::TweenExtras& e = pool_.extras(index);
    e.getter = std::move(getter);
    e.setter = std::move(setter);
    return HandleTo(index);
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    const std::uint32_t index = Create(TweenKind::Float, duration);
    TweenRecord& r = pool_.record(index);
    // The start is given up front and there is no getter, unlike in a tween made by To.
    r.start = TweenValue::Of(from);
    r.end = TweenValue::Of(to);
    // An empty function is left out rather than wrapped, because the wrapper would look set and
    // then fail when called.
    if (onValue)
        pool_.extras(index).setter = [fn = std::move(onValue)](const TweenValue& v) { fn(v.AsFloat()); };
    return HandleTo(index);
}

// The wait is the duration of a tween that moves nothing, and the callback is its OnComplete.
// Calling OnComplete on the returned handle therefore replaces the callback, and killing the tween
// without completing it cancels the call.
Tween TweenManager::DelayedCall(float delay, std::function<void()> callback) {
    const std::uint32_t index = Create(TweenKind::Empty, delay);
    pool_.extras(index).onComplete = std::move(callback);
    return HandleTo(index);
}

Sequence TweenManager::CreateSequence() {
    // Starts with zero length; Sequence::Add and AppendInterval extend the duration as items come
    // in.
    const std::uint32_t index = Create(TweenKind::Sequence, 0.0f);
    pool_.record(index).ease = Ease::Linear;
    return Sequence(link_, index, pool_.record(index).generation);
}

// ---------------------------------------------------------------- finding and killing

int TweenManager::Kill(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so without this test an empty id would match tweens that were
    // never tagged.
    return id.empty() ? 0 : KillWhere(nullptr, &id, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere(nullptr, nullptr, complete);
}

bool TweenManager::IsTweening(const TweenId& id) {
    return !id.empty() && CountWhere(nullptr, &id) > 0;
}

int TweenManager::activeCount() {
    // A sequence counts as one, whatever it contains, and paused tweens count too.
    return CountWhere(nullptr, nullptr);
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one pool and one list, so only the sum matters. Negative numbers
    // count as 0.
    const std::size_t total = static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences));
    pool_.Reserve(total);
    running_.reserve(total);
    scratch_.reserve(total);
}

// Kills the matching tweens and returns how many it killed itself. A null target and a null id
// together match every tween outside a sequence.
int TweenManager::KillWhere(const void* target, const TweenId* id, bool complete) {
    detail::TweenPool::Scope scope(pool_);
    // Killing calls back, and a callback may kill or make tweens: work on a snapshot of the matches.
    std::vector<Entry> matches;
    // Taking the buffer out of `scratch_` avoids an allocation and leaves a nested call, made from
    // a callback, with a vector of its own instead of the one being walked.
    matches.swap(scratch_);
    matches.clear();
    for (const Entry& entry : running_) {
        // The record at this index may already belong to a newer tween with its own entry;
        // comparing generations keeps the stale entry from matching on its behalf.
        if (Matches(entry.index, target, id) && pool_.record(entry.index).generation == entry.generation)
            matches.push_back(entry);
    }
    int killed = 0;
    for (const Entry& entry : matches) {
        // A callback run for an earlier match may have ended this one, which is then neither
        // killed again nor counted.
        if (!pool_.Find(entry.index, entry.generation)) continue;
        player_.Kill(entry.index, complete);
        ++killed;
    }
    matches.clear();
    // A nested call may have left its own buffer in `scratch_`; the larger of the two is kept for
    // next time.
    if (scratch_.capacity() < matches.capacity()) scratch_.swap(matches);
    return killed;
}

int TweenManager::CountWhere(const void* target, const TweenId* id) {
    int count = 0;
    for (const Entry& entry : running_) {
        if (Matches(entry.index, target, id) && pool_.record(entry.index).generation == entry.generation)
            ++count;
    }
    return count;
}

bool TweenManager::Matches(std::uint32_t index, const void* target, const TweenId* id) {
    const TweenRecord& r = pool_.record(index);
    if (!r.inUse || r.parent != detail::kNoParent) return false;
    // A target takes precedence: when one is given, the id is not looked at.
    if (target) return r.target == target;
    if (id) return pool_.extras(index).id == *id;
    return true;
}

// ---------------------------------------------------------------- records

std::uint32_t TweenManager::Create(TweenKind kind, float duration) {
    const std::uint32_t index = pool_.Acquire();
    TweenRecord& r = pool_.record(index);
    r.kind = kind;
    r.ease = defaultEase_;
    // Negative durations become 0, and so does NaN, since it fails the comparison.
    r.duration = duration > 0.0f ? duration : 0.0f;
    // The entry keeps a pointer to the record, which relies on the pool never moving its records.
    running_.push_back({&r, index, r.generation});
    return index;
}

std::uint32_t TweenManager::CreateForTransform(TweenKind kind, Transform& transform, float duration) {
    const std::uint32_t index = Create(kind, duration);
    TweenRecord& r = pool_.record(index);
    r.transform = &transform;
    // The key serves lookups by target, while the guard is what ties the tween to the transform's
    // lifetime.
    r.target = TweenKey(&transform);
    r.guard = transform.anchor();
    r.guarded = true;
    return index;
}

Tween TweenManager::HandleTo(std::uint32_t index) {
    // The handle takes the record's current generation, so it has to be made while the tween still
    // occupies the record.
    return Tween(link_, index, pool_.record(index).generation);
}

}  // namespace engine
