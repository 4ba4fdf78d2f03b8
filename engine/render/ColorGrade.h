#pragma once

#include "engine/math/Color.h"

namespace engine {

// A full-screen colour treatment: the picture is desaturated, multiplied by a tint and darkened towards
// the edges. The default leaves the picture unchanged.
struct ColorGrade {
    Color tint = Color::white();
    // 1 keeps the colours, 0 makes the picture grey.
    float saturation = 1.0f;
    // 0 is no vignette, 1 blacks out the corners.
    float vignette = 0.0f;
    Color vignetteColor = Color::black();

    // A blue, darker, less saturated night look with a vignette.
    static ColorGrade Night() {
        return {Color(0.45f, 0.5f, 0.82f, 1.0f), 0.6f, 0.5f, Color(0.02f, 0.02f, 0.08f, 1.0f)};
    }

    static ColorGrade Lerp(const ColorGrade& a, const ColorGrade& b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {Color::Lerp(a.tint, b.tint, t), a.saturation + (b.saturation - a.saturation) * t,
                a.vignette + (b.vignette - a.vignette) * t, Color::Lerp(a.vignetteColor, b.vignetteColor, t)};
    }
};

}  // namespace engine
