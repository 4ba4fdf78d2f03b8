/*
 * Stores keys sorted by time and interpolates between the two around the requested time. The
 * factories go through the constructor to SetKeys, which filters and sorts; AddKey keeps that
 * order by inserting in place. Evaluate depends on it, since it finds its segment by binary
 * search.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/events/Log.h"

namespace engine {

namespace {

// Infinite tangents are allowed (they make steps); anything else must be a real number.
bool Usable(const Keyframe& key) {
    return std::isfinite(key.time) && std::isfinite(key.value) && !std::isnan(key.inTangent) &&
           !std::isnan(key.outTangent);
}

// Gives a valid sort order only because Usable has already turned away NaN times.
bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; flat keys make a plain jump instead.
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
    // With both tangents equal to the slope, the cubic terms in Evaluate cancel and leave a
    // straight line.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(time) || time < keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The checks above leave a key on both sides of the time. Among keys sharing a time the search
    // passes the last one, so at a jump the later key's value applies, and the span below is above
    // zero.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite slope would turn the sum below into infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float span = b.time - a.time;
    float u = (time - a.time) / span;
    float u2 = u * u;
    float u3 = u2 * u;
    // Hermite basis written so that flat tangents reduce to a.value + (b.value - a.value) * (3u^2 - 2u^3).
    float blend = u2 * (3.0f - 2.0f * u);
    float startSlope = (u3 - 2.0f * u2 + u) * a.outTangent;
    float endSlope = (u3 - u2) * b.inTangent;
    // The span converts slopes per unit of time into slopes per u. Flat keys (0, 0) and (2, 10) at
    // time 0.5 give u = 0.25, blend = 0.15625 and a result of 1.5625.
    return a.value + (b.value - a.value) * blend + span * (startSlope + endSlope);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!Usable(key)) {
        Log::Warning("AnimationCurve: a key with a time or value that is not a number was not added.");
        return -1;
    }
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    // Unlike SetKeys, a second key at the same time is refused here.
    if (at != keys_.end() && at->time == key.time) return -1;
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    auto unusable = std::remove_if(keys.begin(), keys.end(), [](const Keyframe& k) { return !Usable(k); });
    if (unusable != keys.end()) {
        Log::Warning("AnimationCurve: keys with a time or value that is not a number were left out.");
        keys.erase(unusable, keys.end());
    }
    // Stable, because the given order of keys sharing a time decides which value a jump starts
    // from and which it lands on.
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    keys_ = std::move(keys);
}

}  // namespace engine
