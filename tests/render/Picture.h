#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace hotel::testing {

// A rendered picture read back as RGBA bytes, with pixels looked up by screen coordinates.
struct Picture {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    // A pixel by screen coordinates (origin bottom-left), as 0..1 colour.
    engine::Color At(float x, float y) const {
        int px = std::clamp(static_cast<int>(x), 0, width - 1);
        int row = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
        const std::uint8_t* p = &rgba[static_cast<size_t>((row * width + px) * 4)];
        return engine::Color32(p[0], p[1], p[2], p[3]).ToColor();
    }
};

// The largest difference of the red, green and blue channels.
inline float ColorDistance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace hotel::testing
