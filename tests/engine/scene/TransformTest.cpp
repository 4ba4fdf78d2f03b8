/*
 * Checks the transform hierarchy: composing poses through parents, changing parents, ordering
 * siblings and aiming. Each test builds its objects through Make in the fixture's own Engine, sets
 * poses on one side (local or world) and reads them back on the other. Vectors are compared per
 * axis with a small tolerance, because rotations leave rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct TransformTest : ::testing::Test {
    Engine engine;
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine.CreateGameObject(name, parent)->transform();
    }
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("Child", &parent);
    child.SetLocalPosition({0, 0, 1});
    // The local offset (0,0,1) is doubled by the parent's scale, turned from +z to +x by the 90
    // degree yaw, then moved by 10, giving x = 12.
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
    ExpectNear(parent.InverseTransformDirection(parent.TransformDirection({0, 0, 1})), {0, 0, 1});
    child.SetPosition({10, 5, 0});
    // World offset (0,5,0) from the parent divided by scale 2 gives 2.5; the yaw leaves y alone.
    ExpectNear(child.localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalPose) {
    Transform& a = Make("A");
    a.SetPosition({0, 0, 5});
    a.SetRotation(Quaternion::Euler(0, 45, 0));
    Transform& item = Make("Item");
    item.SetPosition({1, 1, 1});
    // With true the world pose is kept and the local one recomputed; with false, further down, it
    // is the other way round.
    item.SetParent(&a, true);
    ExpectNear(item.position(), {1, 1, 1});
    item.SetParent(nullptr, true);
    ExpectNear(item.position(), {1, 1, 1});
    item.SetLocalPosition({0, 0, 1});
    item.SetParent(&a, false);
    ExpectNear(item.localPosition(), {0, 0, 1});
    ExpectNear(item.position(), a.TransformPoint({0, 0, 1}));
    // The item hangs under A again, which leaves A as the single root.
    EXPECT_EQ(engine.activeScene().rootCount(), 1);
}

TEST_F(TransformTest, CyclicParentingIsRefused) {
    LogCapture log;
    Transform& a = Make("A");
    Transform& b = Make("B", &a);
    // B is already A's child, so this would close a loop. The call must leave both links as they
    // were.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TransformTest, SiblingOrder) {
    Transform& root = Make("Root");
    Transform& x = Make("X", &root);
    Transform& y = Make("Y", &root);
    Transform& z = Make("Z", &root);
    // The order goes from X,Y,Z to Z,X,Y, and moving X to index 2 then gives Z,Y,X.
    z.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &z);
    EXPECT_EQ(y.GetSiblingIndex(), 2);
    x.SetSiblingIndex(2);
    EXPECT_EQ(root.GetChild(2), &x);
    EXPECT_EQ(root.Find("Y"), &y);
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
    Transform& eye = Make("Eye");
    eye.SetPosition({0, 10, -10});
    eye.LookAt(Vector3::zero());
    ExpectNear(eye.forward(), Vector3(0, -1, 1).normalized());
    EXPECT_GT(eye.up().y, 0.0f);
}

}  // namespace
}  // namespace engine
