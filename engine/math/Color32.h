#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// A colour with 8-bit channels: vertex colours, texture pixels, hex codes.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}

    // Channels are clamped to 0..1 and rounded to the nearest step.
    static constexpr Color32 FromColor(Color c) {
        return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float v) {
        // Written as comparisons so that NaN falls to 0.
        if (!(v > 0.0f)) return 0;
        if (v >= 1.0f) return 255;
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }
};

}  // namespace engine
