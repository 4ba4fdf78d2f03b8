#include "engine/math/Random.h"

#include <cmath>

namespace engine {

namespace {

uint32_t RotateLeft(uint32_t v, int bits) {
    return (v << bits) | (v >> (32 - bits));
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// 24 bits fill a float's mantissa exactly, so every step of the grid is representable.
constexpr uint32_t kUnitSteps = (1u << 24) - 1u;

}  // namespace

Random::Random(uint32_t seed) {
    SetSeed(seed);
}

void Random::SetSeed(uint32_t seed) {
    uint64_t mix = seed;
    uint64_t a = SplitMix64(mix);
    uint64_t b = SplitMix64(mix);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
    // xoshiro never leaves the all-zero state.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

uint32_t Random::NextUInt() {
    uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the biased low products (Lemire), so every value is equally likely.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float Random::value() {
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kUnitSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    float result = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding of the sum may step one ulp past a bound; never hand out a value outside the range.
    float lo = std::fmin(minInclusive, maxInclusive);
    float hi = std::fmax(minInclusive, maxInclusive);
    return std::fmin(std::fmax(result, lo), hi);
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        // Draws are sequenced one per statement: argument evaluation order differs between compilers.
        Vector3 p;
        p.x = Range(-1.0f, 1.0f);
        p.y = Range(-1.0f, 1.0f);
        p.z = Range(-1.0f, 1.0f);
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        Vector2 p;
        p.x = Range(-1.0f, 1.0f);
        p.y = Range(-1.0f, 1.0f);
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    while (true) {
        Vector3 p = insideUnitSphere();
        float sqr = p.sqrMagnitude();
        // Points near the centre have too little precision left to carry a direction.
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

}  // namespace engine
