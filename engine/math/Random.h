#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's seeded random source (xoshiro128**). Built only from integer operations, sqrt and
// division, so a seed gives the same sequence on every platform and standard library.
class Random {
public:
    explicit Random(uint32_t seed = 1);
    void SetSeed(uint32_t seed);

    uint32_t NextUInt();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive]; the bounds may come in either order.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform inside the ball of radius 1 (surface included).
    Vector3 insideUnitSphere();
    // Uniform inside the disc of radius 1 (rim included).
    Vector2 insideUnitCircle();
    // Uniform on the sphere of radius 1.
    Vector3 onUnitSphere();

private:
    uint32_t state_[4];
};

}  // namespace engine
