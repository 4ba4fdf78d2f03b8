/*
 * Converts between RGB and hue, saturation and value by splitting the hue circle into six sectors,
 * with red at 0, green at 2 and blue at 4.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::HSVToRGB(float h, float s, float v) {
    if (!std::isfinite(h)) h = 0.0f;
    h = h - std::floor(h);
    s = std::clamp(s, 0.0f, 1.0f);
    float sector = h * 6.0f;
    // A tiny negative hue can wrap to exactly 1 through rounding; the remainder brings sector 6
    // back to 0.
    int index = static_cast<int>(sector) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // Hue 0.25 at full saturation and value gives sector 1.5, f = 0.5 and the colour (0.5, 1, 0).
    switch (index) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    float hi = std::max({color.r, color.g, color.b});
    float lo = std::min({color.r, color.g, color.b});
    float chroma = hi - lo;
    v = hi;
    s = hi > 0.0f ? chroma / hi : 0.0f;
    if (chroma <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (hi == color.r) {
        sector = (color.g - color.b) / chroma;
        // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5, which becomes
        // 5.5.
        if (sector < 0.0f) sector += 6.0f;
    } else if (hi == color.g) {
        sector = (color.b - color.r) / chroma + 2.0f;
    } else {
        sector = (color.r - color.g) / chroma + 4.0f;
    }
    h = sector / 6.0f;
}

}  // namespace engine
