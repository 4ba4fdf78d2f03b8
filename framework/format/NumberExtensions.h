#pragma once

#include <utility>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"

namespace OrvexCore::Tools {

// Everyday arithmetic on plain numbers: rounding to a step, clamping, remapping, wrapping and inclusive
// random ranges. Rounding goes to the nearest value, exact halves to the even neighbour.
class NumberExtensions {
public:
    static bool ToBool(int value) { return value > 0; }
    static int ToInt(bool value) { return value ? 1 : 0; }
    // The length is not used.
    static int FloorToInt(float t, float length);
    // Wraps t into 0..length; a length of 0 gives 0.
    static int Repeat(int t, int length);
    static int Repeat(float value, int length, float step);

    // A step of 0 leaves the number as it is.
    static int RoundToNearest(int num, int nearest);
    static float RoundToNearest(float num, float nearest);
    static double RoundToNearest(double num, double nearest);
    static int RoundToNearestInt(float num, int nearest);

    static int Sign(int num) { return num >= 0 ? 1 : -1; }
    static float Sign(float num) { return num >= 0.0f ? 1.0f : -1.0f; }

    // Maps num from the input range onto the output range, clamped to it; an empty input range maps
    // everything to the output's start.
    static float Remap(float num, float iMin, float iMax, float oMin, float oMax);
    static float Remap(float num, std::pair<float, float> input, std::pair<float, float> output) {
        return Remap(num, input.first, input.second, output.first, output.second);
    }
    static float Remap(float num, engine::Vector2 input, engine::Vector2 output) {
        return Remap(num, input.x, input.y, output.x, output.y);
    }

    static int Abs(int num) { return num < 0 ? -num : num; }
    static float Abs(float num) { return num < 0.0f ? -num : num; }
    static int DistanceTo(int a, int b) { return Abs(a - b); }
    static float DistanceTo(float a, float b) { return Abs(a - b); }

    static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    static int Clamp(int v, std::pair<int, int> minMax) { return Clamp(v, minMax.first, minMax.second); }
    static float Clamp(float v, engine::Vector2 minMax) { return Clamp(v, minMax.x, minMax.y); }

    static bool IsBetweenRange(int x, int a, int b);
    static bool IsBetweenRange(float x, float a, float b);

    static int RandomDelta(int v, int d, engine::Random& random) {
        return RandomInclusive(v - d, v + d, random);
    }
    static int RandomFrom(int v, int from, engine::Random& random) {
        return RandomInclusive(from, v, random);
    }
    static int RandomTo(int v, int to, engine::Random& random) { return RandomInclusive(v, to, random); }
    static int RandomFromZero(int v, engine::Random& random) { return RandomInclusive(0, v, random); }
    static float RandomFromZero(float v, engine::Random& random) { return random.Range(0.0f, v); }
    static int RandomFromNegative(int v, engine::Random& random) { return RandomInclusive(-v, v, random); }
    static float RandomFromNegative(float v, engine::Random& random) { return random.Range(-v, v); }

    static int MinClamp(int v, int x) { return v > x ? v : x; }
    static float MinClamp(float v, float x) { return v > x ? v : x; }
    static double MinClamp(double v, double x) { return v > x ? v : x; }
    static int MaxClamp(int v, int x) { return v < x ? v : x; }
    static float MaxClamp(float v, float x) { return v < x ? v : x; }
    static double MaxClamp(double v, double x) { return v < x ? v : x; }

private:
    // Uniform in a..b, both included, whichever of them is larger.
    static int RandomInclusive(int a, int b, engine::Random& random);
};

}  // namespace OrvexCore::Tools
