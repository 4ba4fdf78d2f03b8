#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenPool.h"

namespace engine {

class Engine;
class Transform;

// Makes and runs the tweens of one engine. A tween reads its start value when it first plays (after its
// delay) and is updated once per frame, on game time unless set to real time. Tweens of a transform or of a
// fade target that is an engine Object die, with no callback, once it is destroyed; `SetLink` ties any
// tween to an object.
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Called by the engine once per frame, after the routines.
    void Update(float scaledDelta, float unscaledDelta);

    // --- transforms ---
    Tween Move(Transform& transform, Vector3 to, float duration);
    Tween MoveX(Transform& transform, float to, float duration) {
        return MoveAxis(transform, 0, to, duration, false);
    }
    Tween MoveY(Transform& transform, float to, float duration) {
        return MoveAxis(transform, 1, to, duration, false);
    }
    Tween MoveZ(Transform& transform, float to, float duration) {
        return MoveAxis(transform, 2, to, duration, false);
    }
    Tween LocalMove(Transform& transform, Vector3 to, float duration);
    Tween LocalMoveX(Transform& transform, float to, float duration) {
        return MoveAxis(transform, 0, to, duration, true);
    }
    Tween LocalMoveY(Transform& transform, float to, float duration) {
        return MoveAxis(transform, 1, to, duration, true);
    }
    Tween LocalMoveZ(Transform& transform, float to, float duration) {
        return MoveAxis(transform, 2, to, duration, true);
    }
    // Euler angles in degrees.
    Tween Rotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    Tween Rotate(Transform& transform, Quaternion to, float duration);
    Tween LocalRotate(Transform& transform, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(Transform& transform, Quaternion to, float duration);
    Tween Scale(Transform& transform, Vector3 to, float duration);
    Tween Scale(Transform& transform, float to, float duration) {
        return Scale(transform, Vector3(to, to, to), duration);
    }
    // Travels to `to` in `jumps` hops, each rising `power` above the straight path.
    Tween Jump(Transform& transform, Vector3 to, float power, int jumps, float duration);
    Tween LocalJump(Transform& transform, Vector3 to, float power, int jumps, float duration);
    // Shakes the local position (or the local rotation, strength in degrees) around where it was and
    // comes back to it: `vibrato` swings per second, each turned up to `randomness` degrees from the
    // opposite of the last one, shrinking to nothing with `fadeOut`. Shakes ease linearly unless told
    // otherwise and draw from the engine's seeded random source.
    Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
    Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true) {
        return ShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                             fadeOut);
    }
    Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true);
    Tween ShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                        float randomness = 90.0f, bool fadeOut = true) {
        return ShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                             fadeOut);
    }

    // --- values ---
    // Fades the opacity of anything with `float alpha() const` and `void SetAlpha(float)`: canvas groups,
    // images, texts.
    template <class T>
    Tween Fade(T& target, float to, float duration) {
        Object* guard = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            guard = &target;
        } else if constexpr (std::is_polymorphic_v<T>) {
            guard = dynamic_cast<Object*>(&target);
        }
        return FadeTo(
            &target, TweenKey(&target), guard,
            [](const void* t) { return static_cast<const T*>(t)->alpha(); },
            [](void* t, float a) { static_cast<T*>(t)->SetAlpha(a); }, to, duration);
    }
    // From what the getter reads when the tween starts, to `to`, through the setter every frame. Colours,
    // anchored positions and pivots of UI elements are tweened this way.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
             float duration);
    Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
             float duration);
    Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
    Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion to,
             float duration);
    // A number running from `from` to `to`, handed to `onValue` every frame.
    Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `callback` after `delay` seconds.
    Tween DelayedCall(float delay, std::function<void()> callback);
    Sequence CreateSequence();

    // --- finding and killing (tweens nested in sequences are found through their sequence only) ---
    // Each returns how many tweens it ended.
    int Kill(const TweenId& id, bool complete = false);
    template <class T>
    int KillTarget(const T& target, bool complete = false) {
        return KillWhere(TweenKey(&target), nullptr, complete);
    }
    int KillAll(bool complete = false);
    bool IsTweening(const TweenId& id);
    template <class T>
    bool IsTweeningTarget(const T& target) {
        return CountWhere(TweenKey(&target), nullptr) > 0;
    }
    // Tweens and sequences running or waiting, not counting those nested in sequences.
    int activeCount();

    // Room for this many tweens and sequences, so that none is allocated while they run.
    void SetCapacity(int tweens, int sequences);
    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

private:
    friend class detail::TweenHandle;
    friend class Sequence;

    struct Entry {
        detail::TweenRecord* record;
        std::uint32_t index;
        std::uint32_t generation;
    };

    std::uint32_t Create(detail::TweenKind kind, float duration);
    Tween HandleTo(std::uint32_t index);
    std::uint32_t CreateForTransform(detail::TweenKind kind, Transform& transform, float duration);
    Tween MoveAxis(Transform& transform, int axis, float to, float duration, bool local);
    Tween RotateTo(Transform& transform, Vector3 euler, float duration, RotateMode mode, bool local);
    Tween RotateTo(Transform& transform, Quaternion to, float duration, bool local);
    Tween JumpTo(Transform& transform, Vector3 to, float power, int jumps, float duration, bool local);
    Tween Shake(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                bool fadeOut, bool rotation);
    Tween FadeTo(void* target, const void* key, Object* guard, float (*get)(const void*),
                 void (*set)(void*, float), float to, float duration);
    Tween Accessor(detail::TweenKind kind, std::function<detail::TweenValue()> getter,
                   std::function<void(const detail::TweenValue&)> setter, detail::TweenValue to,
                   float duration);
    // Roots matching a target key or an id (whichever is given).
    int KillWhere(const void* target, const TweenId* id, bool complete);
    int CountWhere(const void* target, const TweenId* id);
    bool Matches(std::uint32_t index, const void* target, const TweenId* id);

    std::shared_ptr<detail::TweenLink> link_;
    detail::TweenPool pool_;
    detail::TweenPlayer player_;
    // Root tweens in the order they were made; nested and ended ones are dropped as the update meets them.
    std::vector<Entry> running_;
    std::vector<Entry> scratch_;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace engine
