#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Transform;

namespace detail {

// What a tween drives; transform tweens are specialised so that a frame calls no std::function for them.
enum class TweenKind : std::uint8_t {
    Empty,
    Sequence,
    LocalPosition,
    Position,
    LocalPositionAxis,
    PositionAxis,
    LocalRotation,
    Rotation,
    LocalEuler,
    Euler,
    LocalScale,
    LocalJump,
    Jump,
    ShakePosition,
    ShakeRotation,
    Alpha,
    Float,
    Vector2,
    Vector3,
    Color,
    Quaternion,
};

// Up to four floats: a number, a vector, a colour or a rotation.
struct TweenValue {
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    static TweenValue Of(float a) { return {{a, 0.0f, 0.0f, 0.0f}}; }
    static TweenValue Of(engine::Vector2 a) { return {{a.x, a.y, 0.0f, 0.0f}}; }
    static TweenValue Of(engine::Vector3 a) { return {{a.x, a.y, a.z, 0.0f}}; }
    static TweenValue Of(engine::Color a) { return {{a.r, a.g, a.b, a.a}}; }
    static TweenValue Of(engine::Quaternion a) { return {{a.x, a.y, a.z, a.w}}; }
    float AsFloat() const { return v[0]; }
    engine::Vector2 AsVector2() const { return {v[0], v[1]}; }
    engine::Vector3 AsVector3() const { return {v[0], v[1], v[2]}; }
    engine::Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }
    engine::Quaternion AsQuaternion() const { return {v[0], v[1], v[2], v[3]}; }
};

inline constexpr std::uint32_t kNoParent = 0xFFFFFFFFu;

// The per-frame state of one tween or sequence, free of callbacks. The fields a running frame reads come
// first, so that most frames touch only the first two cache lines of the record.
struct alignas(64) TweenRecord {
    std::uint32_t generation = 1;
    std::uint32_t parent = kNoParent;
    TweenKind kind = TweenKind::Empty;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool inUse = false;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool finishing = false;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool guarded = false;
    bool linked = false;
    bool customEase = false;
    bool easeParameters = false;
    bool hasOnUpdate = false;
    bool hasOnStepComplete = false;
    // Sequences: no more items once started or nested; `fresh` while nothing of the cycle has been crossed.
    bool locked = false;
    bool fresh = true;
    int loops = 1;
    int completedLoops = 0;
    float duration = 0.0f;
    float position = 0.0f;
    float delay = 0.0f;
    float delayElapsed = 0.0f;
    // Set when the tween starts, after which its duration no longer changes.
    float inverseDuration = 0.0f;
    Transform* transform = nullptr;
    // Emptied by the engine when the target object is destroyed.
    std::shared_ptr<ObjectAnchor> guard;
    TweenValue start;
    TweenValue end;
    // Rotations: the angle between the start and end quaternions and one over its sine.
    float slerpAngle = 0.0f;
    float slerpInverseSine = 0.0f;
    float overshoot = 0.0f;
    float period = 0.0f;
    // Axis of an axis move; jumps of a jump.
    int count = 0;
    // Jump power; a sequence's last insertion time.
    float amount = 0.0f;
    // Sequences: where the last render left the timeline.
    float lastMapped = 0.0f;
    std::shared_ptr<ObjectAnchor> link;
    // A fade's target, reached through two functions made for its type.
    void* alphaTarget = nullptr;
    float (*alphaGet)(const void*) = nullptr;
    void (*alphaSet)(void*, float) = nullptr;
    const void* target = nullptr;
};

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    float start = 0.0f;
    float end = 0.0f;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::function<void()> callback;
};

// The rarely touched part of a tween: callbacks, accessors, tag, custom curve, timeline, shake path.
struct TweenExtras {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    // Changes whenever a callback is set, so that a callback replacing itself while it runs is noticed.
    std::uint32_t callbackVersion = 0;
    std::function<TweenValue()> getter;
    std::function<void(const TweenValue&)> setter;
    TweenId id;
    AnimationCurve curve;
    std::vector<SequenceItem> items;
    std::vector<engine::Vector3> shakePath;
    // Shake settings until the path is drawn at start.
    engine::Vector3 shakeStrength;
    float shakeRandomness = 0.0f;
    int shakeVibrato = 0;
    bool shakeFadeOut = true;
};

}  // namespace detail
}  // namespace engine
