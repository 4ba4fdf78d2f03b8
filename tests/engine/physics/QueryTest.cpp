/*
 * Checks the physics world's queries (sphere overlaps, rays and sphere casts) and the shape
 * geometry on its own. The scene tests place colliders at round positions, so that expected
 * distances follow from simple arithmetic, and query directly, mostly without stepping the engine.
 * The geometry tests draw random shapes and compare the exact routines with dense sampling or with
 * a second routine. The bounds test follows a collider's size through a scaled and rotated
 * hierarchy.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/events/Log.h"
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

    // Seven colliders lie in reach but only three fit, so the result counts what was written to
    // the buffer, not what was found.
    std::array<Collider*, 3> small{};
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, small), 3);
    EXPECT_EQ(small[0]->name(), "Ball0");
    EXPECT_EQ(small[2]->name(), "Ball2");

    std::array<Collider*, 16> all{};
    // Five balls, the masked ball and the trigger zone make seven; Far is out of reach. Clearing
    // bit 5 of the mask drops the masked ball, and ignoring triggers drops the zone.
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all), 7);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all, ~(1 << 5)), 6);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all, PhysicsWorld::kAllLayers,
                                      QueryTriggerInteraction::Ignore),
              6);
    // Changes the default for queries that don't say how to treat triggers; an explicit argument
    // still overrides it, as the third query shows.
    physics().SetQueriesHitTriggers(false);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all), 6);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all, PhysicsWorld::kAllLayers,
                                      QueryTriggerInteraction::Collide),
              7);
    // Moved since the last step: queries read the transforms as they are now.
    Ball("Late", {}, 0.1f)->transform().SetPosition({30, 0, 0});
    EXPECT_EQ(physics().OverlapSphere({30, 0, 0}, 0.05f, all), 1);
    // A new cell size must lose no collider, so both the far ball and the crowd near the origin
    // are queried again.
    physics().SetBroadPhaseCellSize(5.0f);
    EXPECT_EQ(physics().OverlapSphere({30, 0, 0}, 0.05f, all), 1);
    EXPECT_EQ(physics().OverlapSphere({0.6f, 0, 0}, 1.0f, all), 6);
}

TEST_F(QueryTest, ColliderWithABrokenPoseIsLeftOutAndReported) {
    LogCapture log;
    auto* broken = Ball("Broken", {0, 0, 0}, 0.5f);
    Ball("Sound", {0, 0, 0}, 0.5f);
    broken->transform().SetPosition({std::nanf(""), 0, 0});
    std::array<Collider*, 4> found{};
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1.0f, found), 1);
    EXPECT_EQ(found[0]->name(), "Sound");
    // The bad pose is met by the query above and by three more steps, yet may be reported only
    // once.
    driver.Step(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken"));
    // A valid pose is enough to bring the collider back; it needs no new registration.
    broken->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(physics().OverlapSphere({0, 0, 0}, 1.0f, found), 2);
}

TEST_F(QueryTest, RaycastHitsTheNearestSurfaceAndMissesPastItsReach) {
    auto* near = Box("Near", {5, 0, 0}, {1, 1, 1});
    Box("Behind", {8, 0, 0}, {1, 1, 1});
    GameObject* tilted = Object("Tilted", {0, 0, 6});
    tilted->transform().SetRotation(Quaternion::Euler(0, 30, 0));
    tilted->AddComponent<BoxCollider>(Vector3(1, 1, 1));

    RaycastHit hit;
    // The direction has length 2, but the distance is still in world units: the near face is at 5
    // - 0.5 = 4.5.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_TRUE(Near(hit.point, {4.5f, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-4f));

    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.4f));
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 1, 0}, hit));
    // The boxes were never given a layer and sit in layer 0, the one bit this mask clears.
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, ~1));
    // From inside a collider, the ray only sees what lies beyond.
    ASSERT_TRUE(physics().Raycast({5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "Behind");

    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The ray meets the face, turned by 30 degrees, at a slant: it enters 0.5 / cos 30 = 0.577
    // before the centre, at about 5.423.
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
    // The distance is how far the sphere's centre travels: the face at 4.5 less the radius 0.5.
    // The hit point lies on the wall itself.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_TRUE(Near(hit.normal, {-1, 0, 0}, 1e-3f));
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);

    // Off centre by 0.6, the spheres (radii 0.25 and 0.5) touch 0.45 before the post's centre.
    ASSERT_TRUE(physics().SphereCast({0.6f, 0, 0}, 0.25f, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->name(), "Post");
    // Touching centres are 0.25 + 0.5 = 0.75 apart; with 0.6 of that sideways, the root of 0.5625
    // - 0.36 leaves 0.45 along the ray.
    EXPECT_NEAR(hit.distance, 5.0f - 0.45f, 1e-3f);
    // At height 3 the sphere's lowest point is 2.5, clear of the wall's top at 2. The cast after
    // it ends 0.1 short of contact.
    EXPECT_FALSE(physics().SphereCast({0, 3, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_FALSE(physics().SphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, hit, 3.9f));
}

// Distances of segments to boxes checked against dense sampling of the segment.
TEST(ColliderShapeTest, SegmentToBoxDistanceMatchesSampling) {
    Random random(7);
    auto r = [&](float lo, float hi) { return random.Range(lo, hi); };
    for (int n = 0; n < 200; ++n) {
        ColliderShape box =
            ColliderShape::Box({r(-1, 1), r(-1, 1), r(-1, 1)}, Quaternion::Euler(r(0, 360), r(0, 360), 0),
                               {r(0.1f, 1), r(0.1f, 1), r(0.1f, 1)});
        Vector3 p{r(-3, 3), r(-3, 3), r(-3, 3)}, q{r(-3, 3), r(-3, 3), r(-3, 3)};
        Vector3 onSegment, onBox;
        // The routine returns the squared distance and writes the closest pair of points to its
        // last two arguments.
        float exact = std::sqrt(geometry::ClosestSegmentBox(p, q, box, onSegment, onBox));
        float sampled = 1e9f;
        for (int i = 0; i <= 2000; ++i) {
            Vector3 s = Vector3::LerpUnclamped(p, q, static_cast<float>(i) / 2000.0f);
            sampled = std::min(sampled, (geometry::ClosestPoint(box, s) - s).magnitude());
        }
        // Sampling can only overestimate the distance, so the exact value may exceed it by
        // rounding alone. The other way, the longest segment is about 10.4, its samples are 0.0052
        // apart, and the nearest one is at most half of that from the true closest point, within
        // the 5e-3 allowed.
        EXPECT_LE(exact, sampled + 1e-4f);
        EXPECT_GE(exact, sampled - 5e-3f);
        EXPECT_NEAR((onSegment - onBox).magnitude(), exact, 1e-4f);
    }
}

// The early-out overlap test of two boxes agrees with the full separating-axis search, and with points
// sampled inside one box that land in the other.
TEST(ColliderShapeTest, BoxOverlapAgreesWithPenetrationAndSampling) {
    Random random(3);
    auto r = [&](float lo, float hi) { return random.Range(lo, hi); };
    int overlapping = 0;
    for (int n = 0; n < 500; ++n) {
        auto box = [&] {
            return ColliderShape::Box({r(-1.5f, 1.5f), r(-1.5f, 1.5f), r(-1.5f, 1.5f)},
                                      Quaternion::Euler(r(0, 360), r(0, 360), r(0, 360)),
                                      {r(0.1f, 1), r(0.1f, 1), r(0.1f, 1)});
        };
        ColliderShape a = box(), b = box();
        const bool overlap = geometry::Overlap(a, b);
        overlapping += overlap ? 1 : 0;
        // Touching boxes, at distance zero, count as overlapping in both routines.
        EXPECT_EQ(overlap, geometry::Separate(a, b).distance <= 0.0f) << "pair " << n;
        bool sampledInside = false;
        for (int i = 0; i < 729 && !sampledInside; ++i) {
            // Splits i into three base-9 digits and maps each from 0..8 to -1..1 in steps of 0.25,
            // so the grid includes the box's surface. For i = 100 the digits are 1, 2 and 1,
            // giving (-0.75, -0.5, -0.75).
            Vector3 local{(i % 9 - 4) / 4.0f, (i / 9 % 9 - 4) / 4.0f, (i / 81 - 4) / 4.0f};
            Vector3 p = a.FromBoxLocal(Vector3::Scale(local, a.halfExtents));
            sampledInside = geometry::PointSeparation(p, b).distance <= 0.0f;
        }
        // The check goes one way only: a shared point proves an overlap, but a thin one can slip
        // between the samples.
        if (sampledInside) {
            EXPECT_TRUE(overlap) << "pair " << n;
        }
    }
    // Keeps the comparison meaningful by requiring a fair number of both overlapping and separate
    // pairs.
    EXPECT_GT(overlapping, 100);
    EXPECT_LT(overlapping, 450);
}

TEST_F(QueryTest, BoundsFollowPositionRotationAndLossyScale) {
    GameObject* parent = Object("Parent", {1, 2, 3});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = engine.CreateGameObject("Child", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    child->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    auto* box = child->AddComponent<BoxCollider>(Vector3(1, 2, 4), Vector3(0, 0.5f, 0));
    Bounds b = box->bounds();
    // The child sits at (1, 2, 3) + 2 * (1, 0, 0) = (3, 2, 3), and the collider's offset of 0.5,
    // doubled, lifts the centre to y = 3. The size doubles to (2, 4, 8), and the quarter turn
    // swaps x and z.
    EXPECT_TRUE(Near(b.center, {3, 3, 3}, 1e-4f));
    EXPECT_TRUE(Near(b.size(), {8, 4, 2}, 1e-4f));
    // Direction 2 lays the capsule along local z, which the turn maps to world x: length 3 * 2 =
    // 6, thickness 2 * 0.5 * 2 = 2.
    auto* capsule = child->AddComponent<CapsuleCollider>(0.5f, 3.0f, 2);
    EXPECT_TRUE(Near(capsule->bounds().size(), {6, 2, 2}, 1e-4f));
}

}  // namespace
}  // namespace engine
