/*
 * Rasterises shapes through signed distances. Each shape method builds a function that gives the
 * distance from a point to its outline, negative inside, and hands it to Fill with a bounding box.
 * Fill walks the pixels of that box, turns distance into coverage and blends the colour over what
 * is already there. The image starts clear and accumulates, so the order of calls is the order of
 * layers.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"

namespace engine {

namespace {
float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Projects p onto the segment and clamps the projection to its ends, so a point past an end
// measures to that end; this gives Line its round caps. When a and b coincide, h stays 0 instead
// of dividing by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = Vector2::Dot(ba, ba);
    float h = len2 > 0 ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h);
}

// Needs at least one point; Polygon returns early below three.
Vector2 Min(const std::vector<Vector2>& points) {
    Vector2 m = points.front();
    for (Vector2 p : points) m = {std::min(m.x, p.x), std::min(m.y, p.y)};
    return m;
}

Vector2 Max(const std::vector<Vector2>& points) {
    Vector2 m = points.front();
    for (Vector2 p : points) m = {std::max(m.x, p.x), std::max(m.y, p.y)};
    return m;
}
}  // namespace

SpritePainter::SpritePainter(int size)
    : size_(size), pixels_(static_cast<size_t>(size * size), Color::clear()) {}

template <class SignedDistance>
void SpritePainter::Fill(Vector2 min, Vector2 max, Color color, SignedDistance distance) {
    const float n = static_cast<float>(size_);
    // Two pixels in unit space, so that the loop takes in the soft edge, which reaches half a
    // pixel past the outline.
    const float pad = 2.0f / n;
    int x0 = std::max(0, static_cast<int>(std::floor((min.x - pad) * n)));
    int x1 = std::min(size_ - 1, static_cast<int>(std::ceil((max.x + pad) * n)));
    // Rows count down from the top while y counts up, so max.y gives the first row: at size 128
    // and max.y 0.75 that is (0.25 - 2/128) * 128 = 30.
    int r0 = std::max(0, static_cast<int>(std::floor((1.0f - max.y - pad) * n)));
    int r1 = std::min(size_ - 1, static_cast<int>(std::ceil((1.0f - min.y + pad) * n)));
    for (int row = r0; row <= r1; ++row) {
        for (int x = x0; x <= x1; ++x) {
            Vector2 p{(static_cast<float>(x) + 0.5f) / n, 1.0f - (static_cast<float>(row) + 0.5f) / n};
            // The distance times n is in pixels: a centre on the outline gets 0.5, one a quarter
            // pixel inside 0.75, and one half a pixel outside nothing.
            float coverage = std::clamp(0.5f - distance(p) * n, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            float a = color.a * coverage;
            Color& dst = pixels_[static_cast<size_t>(row * size_ + x)];
            // The stored colour already carries its alpha, so it is only scaled by what the new
            // layer lets through.
            dst = Color(color.r * a, color.g * a, color.b * a, a) + dst * (1.0f - a);
        }
    }
}

void SpritePainter::Circle(Vector2 center, float radius, Color color) {
    Vector2 r{radius, radius};
    Fill(center - r, center + r, color, [=](Vector2 p) { return Length(p - center) - radius; });
}

void SpritePainter::Ellipse(Vector2 center, Vector2 radii, Color color) {
    // Scaled circle distance: exact enough for soft edges on gently stretched shapes.
    float k = std::min(radii.x, radii.y);
    // Squeezes the ellipse to a unit circle and scales back by the smaller radius. With radii 0.4
    // and 0.2, a point 0.1 past the long end gives (1.25 - 1) * 0.2 = 0.05. Both radii divide, so
    // neither may be zero.
    Fill(center - radii, center + radii, color, [=](Vector2 p) {
        Vector2 q{(p.x - center.x) / radii.x, (p.y - center.y) / radii.y};
        return (Length(q) - 1.0f) * k;
    });
}

void SpritePainter::Ring(Vector2 center, float outerRadius, float innerRadius, Color color) {
    // The band is the set of points within half its thickness of the middle circle: radii 0.5 and
    // 0.3 give mid 0.4 and half 0.1.
    float mid = (outerRadius + innerRadius) * 0.5f, half = (outerRadius - innerRadius) * 0.5f;
    Vector2 r{outerRadius, outerRadius};
    Fill(center - r, center + r, color,
         [=](Vector2 p) { return std::fabs(Length(p - center) - mid) - half; });
}

void SpritePainter::RoundedRect(Vector2 min, Vector2 max, float cornerRadius, Color color) {
    Vector2 center = (min + max) * 0.5f, half = (max - min) * 0.5f;
    // Capped at half the shorter side; a larger radius gives fully round ends.
    float r = std::min({cornerRadius, half.x, half.y});
    Fill(min, max, color, [=](Vector2 p) {
        // Folds the four quadrants into one and measures from the centre of the corner's arc.
        // Where both parts are positive the arc decides, elsewhere the nearer straight side.
        Vector2 q{std::fabs(p.x - center.x) - half.x + r, std::fabs(p.y - center.y) - half.y + r};
        Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
}

void SpritePainter::Line(Vector2 from, Vector2 to, float width, Color color) {
    float half = width * 0.5f;
    Vector2 pad{half, half};
    Vector2 lo{std::min(from.x, to.x), std::min(from.y, to.y)},
        hi{std::max(from.x, to.x), std::max(from.y, to.y)};
    Fill(lo - pad, hi + pad, color, [=](Vector2 p) { return SegmentDistance(p, from, to) - half; });
}

void SpritePainter::Polygon(const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3) return;
    Fill(Min(points), Max(points), color, [&](Vector2 p) {
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vector2 a = points[i], b = points[j];
            best = std::min(best, SegmentDistance(p, a, b));
            // Each edge crossed on the way from p towards greater x flips inside. A horizontal
            // edge fails the first test, so the division never sees a zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -best : best;
    });
}

void SpritePainter::HalfCircle(Vector2 center, float radius, bool upper, Color color) {
    Vector2 r{radius, radius};
    Fill(center - r, center + r, color, [=](Vector2 p) {
        float round = Length(p - center) - radius;
        float cut = upper ? center.y - p.y : p.y - center.y;
        // The larger of two distances is the intersection of the shapes, here the circle and the
        // half-plane on the kept side.
        return std::max(round, cut);
    });
}

std::vector<std::uint8_t> SpritePainter::Pixels() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const Color& c : pixels_) {
        Color32 b = Color32::FromColor(c);
        out.insert(out.end(), {b.r, b.g, b.b, b.a});
    }
    return out;
}

}  // namespace engine
