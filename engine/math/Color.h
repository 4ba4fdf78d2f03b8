/*
 * Holds a colour as four floats, with arithmetic, blending and conversion from hex codes or hue,
 * saturation and value. The operators treat alpha like the other channels and do not clamp, so
 * results can leave 0..1.
 */
#pragma once

namespace engine {

// A linear RGBA colour with float channels in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, so blending towards it darkens the colour as well as fading it.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Green is below 1, so this differs from the pure yellow (1, 1, 0).
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 0xRRGGBB (opaque).
    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f) {
        // Bits above the lowest 24 are masked off. 0xFF8000 gives r = 1, g = 128 / 255 (about
        // 0.502) and b = 0.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Alpha is scaled too: opaque white times 0.5 is half transparent. Follow with WithAlpha to
    // keep the opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact comparison, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return LerpUnclamped(x, y, t);
    }
    // A weight outside 0..1 extrapolates: 1.5 between channels 0 and 1 gives 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Hue, saturation and value each in 0..1; the hue wraps. The colour is opaque.
    static Color HSVToRGB(float h, float s, float v);
    // Alpha is ignored; a grey has hue and saturation 0.
    static void RGBToHSV(Color color, float& h, float& s, float& v);
};

}  // namespace engine
