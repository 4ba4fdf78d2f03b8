#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// One key of an animation curve. Tangents are slopes (value per unit of time); an infinite tangent on
// either side of a segment makes that segment hold its first key's value (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
    constexpr bool operator==(const Keyframe&) const = default;
};

// A value over time: cubic Hermite segments between keys sorted by time, constant beyond the first and last
// keys. An empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys sharing a time make a jump there.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Flat tangents at both ends: v0 + (v1 - v0) * (3u^2 - 2u^3) with u the normalised time.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Inserts in time order and returns the new key's index; -1 (nothing added) when a key already has that
    // time or the key is not finite.
    int AddKey(Keyframe key);
    // A key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Out-of-range indices are ignored.
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);

    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
