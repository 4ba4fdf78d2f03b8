/*
 * Checks the geometry that MeshFactory generates and that StaticBatcher bakes: sizes, normals,
 * winding, alpha and index ranges. The shapes run through one parameterised test, whose parameter
 * is an index into the list that Shapes builds. Winding is judged by comparing the cross product
 * of a triangle's edges with its vertex normals, both for fresh shapes and after a mirroring
 * transform.
 */
#include "engine/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/StaticBatcher.h"

namespace engine {
namespace {

struct ShapeCase {
    const char* name;
    Mesh mesh;
    Vector3 size;
};

class MeshFactoryShapes : public ::testing::TestWithParam<int> {};

// The order matters only as the meaning of the test parameter. The capsule is 2 high and the plane
// has no height, so its expected y size is 0.
std::vector<ShapeCase> Shapes() {
    return {{"box", MeshFactory::Box(), {1, 1, 1}},
            {"sphere", MeshFactory::Sphere(), {1, 1, 1}},
            {"cylinder", MeshFactory::Cylinder(), {1, 1, 1}},
            {"capsule", MeshFactory::Capsule(), {1, 2, 1}},
            {"plane", MeshFactory::Plane(), {1, 0, 1}}};
}

// Every shape fits its documented unit size, its normals are unit length, and every triangle faces out:
// the cross product of its edges agrees with the normals of its corners.
TEST_P(MeshFactoryShapes, FitTheirSizeAndFaceOutwards) {
    const ShapeCase shape = Shapes()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(shape.name);
    const Mesh& mesh = shape.mesh;
    ASSERT_GT(mesh.triangleCount(), 0);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.bounds().size()[axis], shape.size[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(mesh.bounds().center[axis], 0.0f, 1e-4f);
    }
    for (const MeshVertex& v : mesh.vertices()) EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    for (size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        // The length of the cross product is twice the triangle's area. A near-zero one has no
        // usable direction, so the facing check below would mean nothing.
        ASSERT_GT(face.magnitude(), 1e-7f) << "degenerate triangle " << i / 3;
        // On curved shapes the corner normals differ from the face's own, so their sum is used and
        // only the sign of the dot product is tested.
        Vector3 corners = a.normal + b.normal + c.normal;
        EXPECT_GT(Vector3::Dot(face, corners), 0.0f) << "triangle " << i / 3 << " faces inwards";
    }
}

// Range leaves out its end, so this runs indices 0 to 4. The end has to follow the number of
// entries in Shapes, or a new shape goes untested.
INSTANTIATE_TEST_SUITE_P(All, MeshFactoryShapes, ::testing::Range(0, 5));

TEST(MeshFactory, SharesOnePrimitiveMeshPerShape) {
    auto a = MeshFactory::Primitive(PrimitiveType::Sphere);
    auto b = MeshFactory::Primitive(PrimitiveType::Sphere);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a->id(), MeshFactory::Primitive(PrimitiveType::Box)->id());
}

TEST(MeshFactory, RejectsIndicesOutsideTheVertices) {
    std::vector<MeshVertex> vertices(3);
    // Three vertices allow indices 0 to 2, so 3 is out of range. The next case has valid indices
    // but only two of them, which is no whole triangle.
    EXPECT_THROW(Mesh(vertices, {0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(Mesh(vertices, {0, 1}), std::invalid_argument);
}

TEST(MeshFactory, SoftDiscFadesToItsRim) {
    Mesh disc = MeshFactory::SoftDisc(8);
    // Vertex 0 is the opaque centre and the others have alpha 0, so interpolation across the
    // triangles makes the fade.
    EXPECT_EQ(disc.vertices()[0].color.a, 255);
    for (size_t i = 1; i < disc.vertices().size(); ++i) EXPECT_EQ(disc.vertices()[i].color.a, 0);
    EXPECT_NEAR(disc.bounds().size().x, 1.0f, 1e-4f);
}

TEST(StaticBatcherAppend, BakesPoseAndColourAndKeepsMirroredFacesOutward) {
    Mesh box = MeshFactory::Box();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // Scaling x by -2 and moving by 5 takes the box's -0.5 to 0.5 onto 6 to 4, hence the limits
    // below. The negative scale also reverses the winding, so the indices have to be reordered to
    // keep faces outward.
    const Matrix4x4 mirrored = Matrix4x4::TRS({5, 0, 0}, Quaternion::identity(), {-2, 1, 1});
    StaticBatcher::Append(box, mirrored, Color(1, 0, 0), vertices, indices);
    ASSERT_EQ(vertices.size(), box.vertices().size());
    for (const MeshVertex& v : vertices) {
        EXPECT_GE(v.position.x, 4.0f - 1e-4f);
        EXPECT_LE(v.position.x, 6.0f + 1e-4f);
        EXPECT_EQ(v.color, Color32(255, 0, 0, 255));
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        // One corner's normal is enough here, since the sides of a box are flat.
        EXPECT_GT(Vector3::Dot(face, a.normal), 0.0f);
    }
}

}  // namespace
}  // namespace engine
