/*
 * Small scalar functions for clamping, interpolation, wrapping and angles in degrees; the angle
 * functions build on Repeat, which wraps negative input upwards.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers shared by the whole engine and the game.
namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline bool Approximately(float a, float b) {
    // The tolerance is 1e-6 up to magnitude 1 and grows in proportion beyond it: about 0.001 at
    // 1000.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Lands on the target without overshooting; a negative maxDelta moves away from it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline float Repeat(float t, float length) {
    // Repeat(-30, 360) is 330. The clamp absorbs rounding, and the length must be above zero.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline float DeltaAngle(float current, float target) {
    // The shorter way round, in (-180, 180]: from 350 to 10 is 20, from 10 to 350 is -20.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 by 5 gives 355, and by exactly 20 gives 370.
    return MoveTowards(current, current + delta, maxDelta);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
inline int RoundToInt(float v) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}
}  // namespace Mathf

}  // namespace engine
