/*
 * Generates primitive meshes from three building blocks: flat quads, profiles revolved around the
 * Y axis, and discs. Each shape function fills a Builder, whose Finish hands the lists to a Mesh,
 * where the indices are checked. Round shapes clamp their segment and ring counts first, since the
 * blocks divide by them. Primitive and SharedSoftDisc keep one shared instance of each mesh; the
 * other functions return a new one on each call.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// One ring of a revolved outline, with its normal split into an outward and a vertical part. A
// radius of zero or less marks a pole.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

// Collects geometry for one mesh. Finish moves the lists out, so it must be the last call.
class Builder {
public:
    std::uint32_t Add(Vector3 position, Vector3 normal) {
        vertices.push_back({position, normal, {255, 255, 255, 255}});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }

    // A flat quad facing `normal`, spanning +-halfU along u and +-halfV along cross(normal, u).
    void Face(Vector3 center, Vector3 normal, Vector3 u, float halfU, float halfV) {
        // With u a unit vector at right angles to the normal, cross(u, v) gives the normal back,
        // so a, b, c winds outwards. The four vertices belong to this face alone, which keeps its
        // shading flat.
        Vector3 v = Vector3::Cross(normal, u);
        std::uint32_t a = Add(center - u * halfU - v * halfV, normal);
        std::uint32_t b = Add(center + u * halfU - v * halfV, normal);
        std::uint32_t c = Add(center + u * halfU + v * halfV, normal);
        std::uint32_t d = Add(center - u * halfU + v * halfV, normal);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Revolves a bottom-to-top profile around the Y axis.
    void Revolve(const std::vector<ProfilePoint>& profile, int segments) {
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        // Each ring repeats its first vertex at the full turn, so a + 1 needs no wrap-around at
        // the seam.
        const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
        for (const ProfilePoint& p : profile) {
            for (int j = 0; j <= segments; ++j) {
                float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
                float c = std::cos(phi), s = std::sin(phi);
                Add({p.radius * c, p.y, p.radius * s},
                    Vector3(p.normalRadial * c, p.normalY, p.normalRadial * s).normalized());
            }
        }
        for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
            // All vertices of a pole ring coincide, so one triangle of each quad would have no
            // area and is skipped. The test is <= because the sine or cosine of a rounded pi can
            // land just below zero.
            bool bottomPole = profile[i].radius <= 0.0f;
            bool topPole = profile[i + 1].radius <= 0.0f;
            for (std::uint32_t j = 0; j < stride - 1; ++j) {
                // With first 0 and 4 segments the stride is 5: i 1, j 2 gives a 7 and up 12, hence
                // triangles (7, 12, 8) and (8, 12, 13).
                std::uint32_t a = first + i * stride + j;
                std::uint32_t up = a + stride;
                if (!bottomPole) Triangle(a, up, a + 1);
                if (!topPole) Triangle(a + 1, up, up + 1);
            }
        }
    }

    // A disc at height y facing up (+1) or down (-1).
    void Cap(float radius, float y, float facing, int segments) {
        Vector3 normal{0, facing, 0};
        std::uint32_t center = Add({0, y, 0}, normal);
        std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        for (int j = 0; j <= segments; ++j) {
            float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            Add({radius * std::cos(phi), y, radius * std::sin(phi)}, normal);
        }
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            // The rim runs from +x towards +z, which winds downwards as seen from the centre, so
            // the upward disc swaps its last two corners.
            if (facing > 0)
                Triangle(center, first + j + 1, first + j);
            else
                Triangle(center, first + j, first + j + 1);
        }
    }

    Mesh Finish() { return Mesh(std::move(vertices), std::move(indices)); }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Gives rings + 1 points, in bottom-to-top order for either half as Revolve expects; rings must be
// at least 1. With 4 rings the bottom half takes theta 90, 67.5, 45, 22.5 and 0 degrees, and the
// top half the reverse.
std::vector<ProfilePoint> HemisphereRings(float radius, float centerY, int rings, bool top) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= rings; ++i) {
        // From the pole to the equator for the bottom, equator to pole for the top.
        float t = static_cast<float>(i) / static_cast<float>(rings);
        float theta = top ? t * Mathf::PI * 0.5f : (1.0f - t) * Mathf::PI * 0.5f;
        float r = std::cos(theta), y = std::sin(theta) * (top ? 1.0f : -1.0f);
        out.push_back({radius * r, centerY + radius * y, r, y});
    }
    return out;
}

}  // namespace

// The first call builds all five meshes, whichever type it asks for. C++ runs each static
// initialiser once even when threads arrive together.
std::shared_ptr<const Mesh> MeshFactory::Primitive(PrimitiveType type) {
    // Built once and never changed afterwards, so every engine of the process can share them.
    static const std::shared_ptr<const Mesh> box = std::make_shared<const Mesh>(Box());
    static const std::shared_ptr<const Mesh> sphere = std::make_shared<const Mesh>(Sphere());
    static const std::shared_ptr<const Mesh> cylinder = std::make_shared<const Mesh>(Cylinder());
    static const std::shared_ptr<const Mesh> capsule = std::make_shared<const Mesh>(Capsule());
    static const std::shared_ptr<const Mesh> plane = std::make_shared<const Mesh>(Plane());
    switch (type) {
        case PrimitiveType::Box:
            return box;
        case PrimitiveType::Sphere:
            return sphere;
        case PrimitiveType::Cylinder:
            return cylinder;
        case PrimitiveType::Capsule:
            return capsule;
        case PrimitiveType::Plane:
            return plane;
    }
    // Reached only by a value outside the listed types.
    return box;
}

Mesh MeshFactory::Box(Vector3 size) {
    Builder b;
    Vector3 h = size * 0.5f;
    // Each u is picked so that cross(normal, u) lies along the remaining axis, and the half sizes
    // follow that order. Size (2, 4, 6) puts the right face at x 1, spanning 3 either way in z and
    // 2 in y.
    b.Face({h.x, 0, 0}, Vector3::right(), Vector3::forward(), h.z, h.y);
    b.Face({-h.x, 0, 0}, Vector3::left(), Vector3::back(), h.z, h.y);
    b.Face({0, h.y, 0}, Vector3::up(), Vector3::right(), h.x, h.z);
    b.Face({0, -h.y, 0}, Vector3::down(), Vector3::left(), h.x, h.z);
    b.Face({0, 0, h.z}, Vector3::forward(), Vector3::left(), h.x, h.y);
    b.Face({0, 0, -h.z}, Vector3::back(), Vector3::right(), h.x, h.y);
    return b.Finish();
}

Mesh MeshFactory::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // A single ring step would leave just two poles and no surface between them.
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        // Minus cosine starts at the bottom pole. r and y lie on the unit circle, so they serve as
        // the normal too.
        float r = std::sin(theta), y = -std::cos(theta);
        profile.push_back({radius * r, radius * y, r, y});
    }
    Builder b;
    b.Revolve(profile, segments);
    return b.Finish();
}

Mesh MeshFactory::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    Builder b;
    // The wall's normals are horizontal while the caps add rim vertices of their own, which keeps
    // the edges sharp.
    b.Revolve({{radius, -h, 1, 0}, {radius, h, 1, 0}}, segments);
    b.Cap(radius, h, 1.0f, segments);
    b.Cap(radius, -h, -1.0f, segments);
    return b.Finish();
}

Mesh MeshFactory::Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5, so the poles sit at
    // -1 and 1. A height below twice the radius gives a sphere, taller than asked.
    float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile = HemisphereRings(radius, -half, capRings, false);
    std::vector<ProfilePoint> top = HemisphereRings(radius, half, capRings, true);
    // Both halves bring an equator ring, and the band Revolve lays between those two is the
    // straight wall.
    profile.insert(profile.end(), top.begin(), top.end());
    Builder b;
    b.Revolve(profile, segments);
    return b.Finish();
}

Mesh MeshFactory::Plane(float width, float depth) {
    Builder b;
    b.Face(Vector3::zero(), Vector3::up(), Vector3::right(), width * 0.5f, depth * 0.5f);
    return b.Finish();
}

Mesh MeshFactory::SoftDisc(int segments) {
    segments = std::max(segments, 3);
    Builder b;
    std::uint32_t center = b.Add(Vector3::zero(), Vector3::up());
    for (int j = 0; j <= segments; ++j) {
        float phi = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
        std::uint32_t rim = b.Add({0.5f * std::cos(phi), 0, 0.5f * std::sin(phi)}, Vector3::up());
        // Only the rim turns transparent; interpolation across each triangle makes the fade.
        b.vertices[rim].color.a = 0;
    }
    // Rim vertex j is center + j + 1, and the later one comes first to face up. With 20 segments
    // the last triangle is (0, 21, 20), where 21 repeats the position of 1.
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
        b.Triangle(center, center + j + 2, center + j + 1);
    return b.Finish();
}

std::shared_ptr<const Mesh> MeshFactory::SharedSoftDisc() {
    static const std::shared_ptr<const Mesh> disc = std::make_shared<const Mesh>(SoftDisc());
    return disc;
}

}  // namespace engine
