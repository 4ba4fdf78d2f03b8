/*
 * Stores one corner and a size and works out the other edges, the centre and the hit test from
 * them on each call, so writing x or y moves the whole rectangle while writing width or height
 * moves its right or top edge.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: its bottom-left corner and its size, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // Corners (2, 3) and (10, 7) give position (2, 3) and size 8 x 4.
    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    // Exact float comparison, with no tolerance.
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
