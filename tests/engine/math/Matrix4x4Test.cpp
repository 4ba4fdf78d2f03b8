/*
 * Checks the 4x4 matrix against results worked out by other means: quaternion and vector
 * arithmetic, products of simpler matrices, or known points of a projection. A shared table of
 * poses drives the transform, inverse and camera tests, while projections are checked at the
 * planes and corners of their volume. Together the cases fix the conventions that callers depend
 * on: column-major storage, column vectors multiplied on the right, a camera looking down -Z and
 * clip depth running from -1 to 1.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected,
                                      float tolerance = 1e-4f) {
    // Storage is column-major, so i % 4 is the row and i / 4 the column: i = 13 is reported as
    // element (1, 3). The first mismatch ends the comparison.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance) {
            return ::testing::AssertionFailure() << "element (" << i % 4 << ", " << i / 4 << ") is "
                                                 << actual.m[i] << ", expected " << expected.m[i];
        }
    }
    return ::testing::AssertionSuccess();
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Angles are in degrees. Beyond the identity, the poses cover a plain quarter turn, uneven scale,
// a mirrored x axis pitched to 90 degrees, and angles outside the usual range with a scale as
// small as 0.01.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 7}, {30, -45, 60}, {2, 3, 0.5f}},
    {{10, -10, 0}, {90, 10, 0}, {-1, 1, 1}},
    {{0.1f, 0.2f, 0.3f}, {-170, 200, 15}, {0.01f, 5, 1}},
};

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // The translation fills the fourth column, elements 12 to 14. Row-major storage would put it
    // at 3, 7 and 11 instead.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(3), Vector4(0, 0, 0, 1));
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1.5f, -2, 0.25f}};
    for (const Pose& pose : kPoses) {
        Quaternion q = Quaternion::Euler(pose.euler);
        Matrix4x4 m = Matrix4x4::TRS(pose.position, q, pose.scale);
        for (Vector3 p : points) {
            // Worked out without a matrix, so a mistake in the order within TRS cannot cancel
            // itself out here.
            Vector3 expected = pose.position + q * Vector3::Scale(pose.scale, p);
            EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
            EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
            // Directions ignore the translation, hence no pose.position in the expected value.
            EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(pose.scale, p), 1e-4f));
        }
        // The rightmost factor acts on the point first, so this product scales, then rotates, then
        // translates.
        EXPECT_TRUE(NearMatrix(
            m, Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(pose.scale)));
        EXPECT_EQ(m.GetPosition(), pose.position);
    }
}

TEST(Matrix4x4Test, InverseUndoesTrs) {
    for (const Pose& pose : kPoses) {
        Matrix4x4 m = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
        Matrix4x4 inv = Matrix4x4::Inverse(m);
        // Both orders are checked. The mirrored pose has a negative determinant and must still
        // invert.
        EXPECT_TRUE(NearMatrix(m * inv, Matrix4x4::identity()));
        EXPECT_TRUE(NearMatrix(inv * m, Matrix4x4::identity()));
        Vector3 p(3, -1, 2);
        // A scale of 0.01 turns into 100 in the inverse and magnifies rounding on the way back, so
        // the tolerance is wider than for the forward transform.
        EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
    }
}

TEST(Matrix4x4Test, InverseOfAProjectiveMatrixAndOfASingularOne) {
    // A perspective factor makes the bottom row differ from (0, 0, 0, 1), so an inverse that
    // assumes an affine matrix would fail here.
    Matrix4x4 m =
        Matrix4x4::Perspective(60, 1.5f, 0.3f, 100) * Matrix4x4::LookAt({1, 5, -8}, {0, 0, 0}, Vector3::up());
    EXPECT_TRUE(NearMatrix(m * Matrix4x4::Inverse(m), Matrix4x4::identity()));
    Vector3 p(0.5f, 0.25f, 2);
    EXPECT_TRUE(Near(Matrix4x4::Inverse(m).MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
    // Flattening y makes the determinant zero. Inverse answers with the zero matrix, which callers
    // can test for, rather than infinities or NaN.
    EXPECT_EQ(Matrix4x4::Inverse(Matrix4x4::Scale({1, 0, 1})), Matrix4x4::zero());
    // Rotation and translation leave the determinant alone, so it is the product of the scales: 2
    // * 3 * 4 = 24.
    EXPECT_FLOAT_EQ(Matrix4x4::TRS({4, 5, 6}, Quaternion::Euler(10, 20, 30), {2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4Test, ProductsComposeAndTranspose) {
    Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 50, -20), {1, 2, 1});
    Matrix4x4 b = Matrix4x4::Perspective(70, 0.75f, 1, 50);
    Vector3 p(0.3f, -0.2f, -5);
    // b divides by w before a is applied. That agrees with dividing once at the end, because a is
    // affine and passes w through.
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    EXPECT_TRUE(NearMatrix(Matrix4x4::Transpose(a * b), Matrix4x4::Transpose(b) * Matrix4x4::Transpose(a)));
    Matrix4x4 t = Matrix4x4::Transpose(a);
    for (int r = 0; r < 4; ++r) {
        // Transposing moves elements without arithmetic, so exact equality is right here.
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), a(c, r));
    }
}

TEST(Matrix4x4Test, PerspectiveMapsNearAndFarPlanesToTheClipRange) {
    const float fov = 60, aspect = 16.0f / 9.0f, zNear = 0.3f, zFar = 1000;
    Matrix4x4 proj = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -zNear}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -zFar}).z, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ((proj * Vector4(0, 0, -10, 1)).w, 10.0f)
        << "clip w is the distance in front of the camera";
    EXPECT_LT(proj.MultiplyPoint({0, 0, -5}).z, proj.MultiplyPoint({0, 0, -50}).z);
    // The field of view is vertical: at distance 10 the half height is 10 * tan(30 degrees), about
    // 5.77, and the half width is 16 / 9 of that, about 10.26. That point must land on the clip
    // corner (1, 1).
    float halfHeight = 10 * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    Vector3 corner = proj.MultiplyPoint({halfHeight * aspect, halfHeight, -10});
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);
    EXPECT_GT(corner.z, -1.0f);
    EXPECT_LT(corner.z, 1.0f);
}

TEST(Matrix4x4Test, OrthoMapsTheViewBoxOntoTheClipCube) {
    Matrix4x4 proj = Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 100);
    EXPECT_TRUE(Near(proj.MultiplyPoint({-4, -3, -0.1f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(proj.MultiplyPoint({4, 3, -100}), {1, 1, 1}));
    // x = 2 is halfway from the centre to the right edge at 4, giving 0.5. Depth 50.05 is the
    // middle of 0.1 and 100, giving 0, since orthographic depth is linear.
    EXPECT_TRUE(Near(proj.MultiplyPoint({2, 0, -50.05f}), {0.5f, 0, 0}));
}

TEST(Matrix4x4Test, LookAtPutsWhatTheCameraSeesDownMinusZ) {
    Matrix4x4 view = Matrix4x4::LookAt({0, 0, -10}, {0, 0, 0}, Vector3::up());
    // The camera faces world +Z, yet view space looks down -Z, so a target 10 units ahead gets z =
    // -10 while x and y keep their signs.
    EXPECT_TRUE(Near(view.MultiplyPoint({0, 0, 0}), {0, 0, -10}));
    EXPECT_TRUE(Near(view.MultiplyPoint({1, 0, 0}), {1, 0, -10}));
    EXPECT_TRUE(Near(view.MultiplyPoint({0, 1, 0}), {0, 1, -10}));
    EXPECT_TRUE(Near(view.MultiplyPoint({0, 0, -15}), {0, 0, 5})) << "behind the camera";
    // Through the projection, world right and up stay right and up on screen.
    Matrix4x4 clip = Matrix4x4::Perspective(60, 1, 0.3f, 100) * view;
    EXPECT_GT(clip.MultiplyPoint({1, 0, 0}).x, 0.0f);
    EXPECT_GT(clip.MultiplyPoint({0, 1, 0}).y, 0.0f);
    EXPECT_LT((clip * Vector4(0, 0, -15, 1)).w, 0.0f) << "points behind the camera are clipped";
}

TEST(Matrix4x4Test, WorldToCameraFollowsTheCameraPose) {
    Vector3 position(5, 1, 0);
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Matrix4x4 view = Matrix4x4::WorldToCamera(position, yaw);
    EXPECT_TRUE(Near(view.MultiplyPoint(position + Vector3(3, 0, 0)), {0, 0, -3})) << "camera forward is +X";
    EXPECT_TRUE(Near(view.MultiplyPoint(position + Vector3(0, 0, -1)), {1, 0, 0})) << "camera right is -Z";
    EXPECT_TRUE(Near(view.MultiplyPoint(position + Vector3(0, 2, 0)), {0, 2, 0}));
    for (const Pose& pose : kPoses) {
        Quaternion q = Quaternion::Euler(pose.euler);
        // The reference is the inverse of the camera's unscaled pose followed by a flip of z. The
        // flip stands on the left because it acts last, on coordinates already relative to the
        // camera.
        Matrix4x4 expected = Matrix4x4::Scale({1, 1, -1}) *
                             Matrix4x4::Inverse(Matrix4x4::TRS(pose.position, q, Vector3::one()));
        EXPECT_TRUE(NearMatrix(Matrix4x4::WorldToCamera(pose.position, q), expected));
    }
}

}  // namespace
}  // namespace engine
