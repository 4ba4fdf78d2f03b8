#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// Paints anti-aliased shapes into a square RGBA image, for sprites drawn in code. Shapes are given in
// unit coordinates: (0, 0) is the bottom-left corner, (1, 1) the top-right. Later shapes cover earlier
// ones. The result is premultiplied by alpha, rows from the top.
class SpritePainter {
public:
    explicit SpritePainter(int size);

    int size() const { return size_; }
    void Circle(Vector2 center, float radius, Color color);
    void Ellipse(Vector2 center, Vector2 radii, Color color);
    void Ring(Vector2 center, float outerRadius, float innerRadius, Color color);
    void RoundedRect(Vector2 min, Vector2 max, float cornerRadius, Color color);
    // A stroke with round ends.
    void Line(Vector2 from, Vector2 to, float width, Color color);
    // Any simple polygon, in either winding.
    void Polygon(const std::vector<Vector2>& points, Color color);
    // Only the part of the circle above (or below) the horizontal line through its centre.
    void HalfCircle(Vector2 center, float radius, bool upper, Color color);

    // Premultiplied RGBA bytes, size x size, top row first.
    std::vector<std::uint8_t> Pixels() const;
    Color PixelAt(int x, int row) const { return pixels_[static_cast<size_t>(row * size_ + x)]; }

private:
    // Covers each pixel by how far its centre lies inside the shape (a signed distance in unit space,
    // negative inside) over the pixel's width.
    template <class SignedDistance>
    void Fill(Vector2 min, Vector2 max, Color color, SignedDistance distance);

    int size_;
    // Premultiplied.
    std::vector<Color> pixels_;
};

}  // namespace engine
