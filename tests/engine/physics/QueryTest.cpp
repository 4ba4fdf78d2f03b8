#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "tests/engine/math/MathExpect.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using testing::Near;
using testing::PhysicsScene;

using QueryTest = PhysicsScene;

TEST_F(QueryTest, OverlapSphereFillsASmallBufferAndHonoursMaskAndTriggers) {
    for (int i = 0; i < 5; ++i) Ball("Ball" + std::to_string(i), {0.3f * static_cast<float>(i), 0, 0}, 0.2f);
    Ball("Far", {10, 0, 0}, 0.2f);
    auto* masked = Ball("Masked", {0, 0.3f, 0}, 0.2f);
    masked->gameObject().SetLayer(5);
    Box("Zone", {0, 0, 0}, {1, 1, 1}, true);

    std::array<Collider*, 3> small{};
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, small), 3);
    EXPECT_EQ(small[0]->name(), "Ball0");
    EXPECT_EQ(small[2]->name(), "Ball2");

    std::array<Collider*, 16> all{};
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all), 7);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all, ~(1 << 5)), 6);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all, PhysicsWorld::kAllLayers, QueryTriggerInteraction::Ignore),
              6);
    physics().SetQueriesHitTriggers(false);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all), 6);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all, PhysicsWorld::kAllLayers,
                                      QueryTriggerInteraction::Collide),
              7);
    // Moved since the last step: queries read the transforms as they are now.
    all[0] = nullptr;
    Ball("Late", {}, 0.1f)->transform().SetPosition({30, 0, 0});
    EXPECT_EQ(physics().OverlapSphere({30, 0, 0}, 0.05f, all), 1);
}

TEST_F(QueryTest, RaycastHitsTheNearestSurfaceAndMissesPastItsReach) {
    auto* near = Box("Near", {5, 0, 0}, {1, 1, 1});
    Box("Behind", {8, 0, 0}, {1, 1, 1});
    GameObject* tilted = Object("Tilted", {0, 0, 6});
    tilted->transform().SetRotation(Quaternion::Euler(0, 30, 0));
    tilted->AddComponent<BoxCollider>(Vector3(1, 1, 1));

    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_TRUE(Near(hit.point, {4.5f, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-4f));

    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.4f));
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 1, 0}, hit));
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, ~1));
    // From inside a collider, the ray only sees what lies beyond.
    ASSERT_TRUE(physics().Raycast({5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Behind");

    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.0f - 0.5f / std::cos(30.0f * Mathf::Deg2Rad), 1e-4f);
    EXPECT_TRUE(Near(hit.normal, -tilted->transform().forward(), 1e-4f));

    std::array<RaycastHit, 4> hits{};
    ASSERT_EQ(physics().RaycastNonAlloc({0, 0, 0}, {1, 0, 0}, hits), 2);
    EXPECT_EQ(hits[0].collider->name(), "Near");
    EXPECT_EQ(hits[1].collider->name(), "Behind");
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereTouches) {
    Box("Wall", {5, 0, 0}, {1, 4, 4});
    Ball("Post", {0, 0, 5}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(physics().SphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-3f));
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);

    // Off centre by 0.6, the spheres (radii 0.25 and 0.5) touch 0.45 before the post's centre.
    ASSERT_TRUE(physics().SphereCast({0.6f, 0, 0}, 0.25f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Post");
    EXPECT_NEAR(hit.distance, 5.0f - 0.45f, 1e-3f);
    EXPECT_FALSE(physics().SphereCast({0, 3, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_FALSE(physics().SphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, hit, 3.9f));
}

// Distances of segments to boxes checked against dense sampling of the segment.
TEST(ColliderShapeTest, SegmentToBoxDistanceMatchesSampling) {
    Random random(7);
    auto r = [&](float lo, float hi) { return random.Range(lo, hi); };
    for (int n = 0; n < 200; ++n) {
        ColliderShape box = ColliderShape::Box({r(-1, 1), r(-1, 1), r(-1, 1)}, Quaternion::Euler(r(0, 360), r(0, 360), 0),
                                               {r(0.1f, 1), r(0.1f, 1), r(0.1f, 1)});
        Vector3 p{r(-3, 3), r(-3, 3), r(-3, 3)}, q{r(-3, 3), r(-3, 3), r(-3, 3)};
        Vector3 onSegment, onBox;
        float exact = std::sqrt(geometry::ClosestSegmentBox(p, q, box, onSegment, onBox));
        float sampled = 1e9f;
        for (int i = 0; i <= 2000; ++i) {
            Vector3 s = Vector3::LerpUnclamped(p, q, static_cast<float>(i) / 2000.0f);
            sampled = std::min(sampled, (geometry::ClosestPoint(box, s) - s).magnitude());
        }
        EXPECT_LE(exact, sampled + 1e-4f);
        EXPECT_GE(exact, sampled - 5e-3f);
        EXPECT_NEAR((onSegment - onBox).magnitude(), exact, 1e-4f);
    }
}

TEST_F(QueryTest, BoundsFollowPositionRotationAndLossyScale) {
    GameObject* parent = Object("Parent", {1, 2, 3});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = engine.CreateGameObject("Child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    child->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    auto* box = child->AddComponent<BoxCollider>(Vector3(1, 2, 4), Vector3(0, 0.5f, 0));
    Bounds b = box->bounds();
    EXPECT_TRUE(Near(b.center, {3, 3, 3}, 1e-4f));
    EXPECT_TRUE(Near(b.size(), {8, 4, 2}, 1e-4f));
    auto* capsule = child->AddComponent<CapsuleCollider>(0.5f, 3.0f, 2);
    EXPECT_TRUE(Near(capsule->bounds().size(), {6, 2, 2}, 1e-4f));
}

}  // namespace
}  // namespace engine
