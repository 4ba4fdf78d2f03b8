/*
 * Wraps, rounds, remaps and draws numbers, with a plain answer for zero lengths, zero steps and
 * empty input ranges. Wrapping and the random range compute in types wider than int.
 */
#include "framework/format/NumberExtensions.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace OrvexCore::Tools {

int NumberExtensions::FloorToInt(float t, float) {
    return static_cast<int>(std::floor(t));
}

int NumberExtensions::Repeat(int t, int length) {
    if (length == 0) return 0;
    // Floor, unlike truncation, brings negatives into range: -1 with a length of 5 gives -1 - 5 *
    // -1 = 4.
    const double wrapped = t - static_cast<double>(length) * std::floor(static_cast<double>(t) / length);
    return Clamp(static_cast<int>(wrapped), 0, length);
}

int NumberExtensions::Repeat(float value, int length, float step) {
    double steps = std::floor(static_cast<double>(value) / step);
    // A step of 0 ends up here as infinity or NaN and counts as no steps.
    if (!std::isfinite(steps)) steps = 0.0;
    // Converting a double outside int's range is undefined, so it is limited first.
    steps = std::clamp(steps, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    return Repeat(static_cast<int>(steps), length);
}

int NumberExtensions::RoundToNearest(int num, int nearest) {
    if (nearest == 0) return num;
    // 25 to the nearest 10 is 2.5 steps, which round to 2 and give 20; 35 gives 40.
    return nearest * static_cast<int>(std::nearbyint(static_cast<double>(num) / nearest));
}

float NumberExtensions::RoundToNearest(float num, float nearest) {
    if (nearest == 0.0f) return num;
    return nearest * std::nearbyint(num / nearest);
}

double NumberExtensions::RoundToNearest(double num, double nearest) {
    if (nearest == 0.0) return num;
    return nearest * std::nearbyint(num / nearest);
}

int NumberExtensions::RoundToNearestInt(float num, int nearest) {
    if (nearest == 0) return static_cast<int>(std::nearbyint(num));
    return nearest * static_cast<int>(std::nearbyint(num / static_cast<float>(nearest)));
}

float NumberExtensions::Remap(float num, float iMin, float iMax, float oMin, float oMax) {
    // 15 in 10..20 gives t = 0.5; a reversed input range works too, as both differences change
    // sign.
    const float t = iMax == iMin ? 0.0f : Clamp((num - iMin) / (iMax - iMin), 0.0f, 1.0f);
    return oMin + (oMax - oMin) * t;
}

bool NumberExtensions::IsBetweenRange(int x, int a, int b) {
    return std::min(a, b) <= x && x <= std::max(a, b);
}

bool NumberExtensions::IsBetweenRange(float x, float a, float b) {
    return std::min(a, b) <= x && x <= std::max(a, b);
}

int NumberExtensions::RandomInclusive(int a, int b, engine::Random& random) {
    const long long low = std::min(a, b);
    // Both ends count, so 3..5 spans 3 values; long long also holds the full int range of 2^32
    // values.
    const long long span = static_cast<long long>(std::max(a, b)) - low + 1;
    if (span <= INT_MAX) return static_cast<int>(low + random.Range(0, static_cast<int>(span)));
    // Wider than an int can count: draw from the full 32 bits.
    return static_cast<int>(
        low + static_cast<long long>(random.NextUInt() % static_cast<unsigned long long>(span)));
}

}  // namespace OrvexCore::Tools
