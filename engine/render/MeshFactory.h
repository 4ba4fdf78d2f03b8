#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// Builds the low-poly primitive meshes. Triangles wind so that the cross product of (b - a) and (c - a)
// points out of the shape.
class MeshFactory {
public:
    // The shared, immutable mesh of a primitive at its unit size.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    static Mesh Box(Vector3 size = Vector3::one());
    static Mesh Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
    static Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int capRings = 4);
    static Mesh Plane(float width = 1.0f, float depth = 1.0f);
    // A flat disc of diameter 1 facing up whose vertex alpha falls from 1 at the centre to 0 at the rim.
    static Mesh SoftDisc(int segments = 20);
    // Shared instance of SoftDisc().
    static std::shared_ptr<const Mesh> SharedSoftDisc();
};

}  // namespace engine
