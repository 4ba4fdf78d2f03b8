/*
 * Walks a capsule-shaped CharacterController through small scenes of boxes and checks where its
 * feet end up. Walk turns a direction and a speed into one Move per frame, each followed by a
 * driver step, and takes its vertical part from the grounded state the previous Move left behind.
 * Most tests therefore let the controller settle on the floor first, then walk it at an obstacle
 * and compare the feet with the obstacle's face less the capsule's radius.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

struct CharacterControllerTest : PhysicsScene {
    CharacterController* controller = nullptr;

    void SetUp() override {
        // Centre -0.5 and height 1 put the top of the floor at y = 0, so the worker starts 0.2
        // above it, in the air.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        // Radius 0.4, height 1.8, feet at the object's origin.
        controller = Object("Worker", {0, 0.2f, 0})
                         ->AddComponent<CharacterController>(0.4f, 1.8f, Vector3(0, 0.9f, 0));
    }
    Vector3 feet() const { return controller->transform().position(); }
    // Moves the way the worker walks: along the ground while grounded, falling at walking speed otherwise.
    void Walk(Vector3 direction, float speed, float seconds) {
        // Adding a half rounds to the nearest frame count; plain truncation could lose a frame
        // when a quotient such as 0.3 / 0.02 falls just below 15.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Vector3 step = direction * (speed * kFrame);
            step.y = controller->isGrounded() ? 0.0f : -speed * kFrame;
            controller->Move(step);
            driver.Step();
        }
    }
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndStaysGroundedWalkingOnTheLevel) {
    EXPECT_FALSE(controller->isGrounded());
    Walk(Vector3::zero(), 3.0f, 0.5f);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(feet().y, controller->skinWidth(), 0.02f);

    for (int i = 0; i < 30; ++i) {
        CollisionFlags flags = controller->Move({3.0f * kFrame, 0, 0});
        EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below)) << "frame " << i;
        driver.Step();
    }
    EXPECT_NEAR(feet().x, 30 * 3.0f * kFrame, 1e-3f);
    EXPECT_NEAR(feet().y, controller->skinWidth(), 0.02f);
    EXPECT_NEAR(controller->velocity().x, 3.0f, 1e-2f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksInto) {
    Box("Wall", {2, 1, 0}, {0.2f, 2, 20});
    const Vector3 diagonal = Vector3(1, 0, 1).normalized();
    Walk(diagonal, 4.0f, 2.0f);
    // The wall's near face is at 2 - 0.1 = 1.9, which stops the capsule's axis at 1.5. Unhindered,
    // the walk would cover 8 * 0.707 = 5.66 along z.
    EXPECT_LT(feet().x, 1.9f - 0.4f);
    EXPECT_GT(feet().x, 1.9f - 0.4f - 0.2f);
    // Most of the walk went along the wall instead of stopping at it.
    EXPECT_GT(feet().z, 4.5f);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffsetOnly) {
    Walk(Vector3::zero(), 3.0f, 0.3f);
    Box("LowStep", {3, 0.1f, 0}, {2, 0.2f, 4});
    Box("HighStep", {3, 0.3f, 6}, {2, 0.6f, 4});
    Walk(Vector3::right(), 3.0f, 1.2f);
    // The low step spans x from 2 to 4 and the walk covers 3 * 1.2 = 3.6, so the worker ends on
    // top of it.
    EXPECT_GT(feet().x, 2.5f);
    EXPECT_NEAR(feet().y, 0.2f + controller->skinWidth(), 0.03f);

    // Moves over to the lane of the high step, whose top at 0.6 must stop the worker at its face,
    // x = 2.
    controller->transform().SetPosition({0, 0.1f, 6});
    Walk(Vector3::zero(), 3.0f, 0.3f);
    Walk(Vector3::right(), 3.0f, 1.2f);
    EXPECT_LT(feet().x, 2.0f - 0.4f);
    EXPECT_LT(feet().y, 0.2f);
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesButNotSteepOnes) {
    auto ramp = [&](const std::string& name, float z, float degrees) {
        // Each ramp is centred at floor level, so its lower half is buried and the slope rises out
        // of the floor near x = 5 without an edge to climb.
        Box(name, {5, 0, z}, {8, 0.2f, 3})->transform().SetRotation(Quaternion::Euler(0, 0, degrees));
    };
    ramp("Gentle", 0, 20);
    ramp("Steep", 8, 60);
    Walk(Vector3::zero(), 3.0f, 0.3f);
    Walk(Vector3::right(), 4.0f, 2.0f);
    // Eight units of walking reach x = 8, where the 20 degree ramp is about 1.2 high.
    EXPECT_GT(feet().y, 1.0f);
    EXPECT_TRUE(controller->isGrounded());

    controller->transform().SetPosition({0, 0.1f, 8});
    Walk(Vector3::zero(), 3.0f, 0.3f);
    Walk(Vector3::right(), 4.0f, 2.0f);
    EXPECT_LT(feet().y, 0.2f);
    EXPECT_LT(feet().x, 5.0f);
}

// One wall and one speed to run at it. At 200 a single frame covers 200 * 0.02 = 4 units, far more
// than the wall's 0.01, so checking only the end position of a move would miss the wall.
struct TunnelCase {
    float speed;
    float thickness;
};

class NoTunnelling : public CharacterControllerTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(NoTunnelling, ThinWallsHoldAtEverySpeed) {
    const TunnelCase c = GetParam();
    Box("Wall", {1, 1, 0}, {c.thickness, 2, 10});
    Walk(Vector3::zero(), 3.0f, 0.3f);
    Walk(Vector3::right(), c.speed, 1.0f);
    EXPECT_LT(feet().x, 1.0f - 0.5f * c.thickness - 0.4f + 1e-3f);
    // A slightly oblique push makes the controller slide while pressed against the wall. At speed
    // 200 it drifts about 2.5 along z, still within the wall's half width of 5.
    Walk(Vector3(1, 0, 0.05f).normalized(), c.speed, 0.25f);
    EXPECT_LT(feet().x, 1.0f - 0.5f * c.thickness - 0.4f + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Walls, NoTunnelling,
                         ::testing::Values(TunnelCase{2.0f, 0.02f}, TunnelCase{10.0f, 0.02f},
                                           TunnelCase{10.0f, 0.001f}, TunnelCase{40.0f, 0.05f},
                                           TunnelCase{200.0f, 0.01f}));

TEST_F(CharacterControllerTest, DisabledControllerDoesNotMove) {
    LogCapture log;
    controller->SetEnabled(false);
    controller->Move({1, 0, 0});
    // The second refused move must not log again: one warning covers both.
    controller->Move({1, 0, 0});
    EXPECT_NEAR(feet().x, 0.0f, 1e-6f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    controller->SetEnabled(true);
    controller->Move({1, 0, 0});
    EXPECT_NEAR(feet().x, 1.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, IgnoresItsOwnCollidersAndWhatItCarries) {
    controller->gameObject().AddComponent<BoxCollider>(Vector3(0.6f, 1.8f, 0.6f), Vector3(0, 0.9f, 0));
    GameObject* carried = engine.CreateGameObject("Carried", &controller->transform());
    // The carried box reaches from 0.3 to 0.6 in front of the worker, past the radius of 0.4, so
    // it would block every step forward if it counted as an obstacle.
    carried->transform().SetLocalPosition({0, 1, 0.45f});
    carried->AddComponent<BoxCollider>(Vector3(0.3f, 0.3f, 0.3f));
    Walk(Vector3::zero(), 3.0f, 0.3f);
    Walk(Vector3::forward(), 3.0f, 1.0f);
    EXPECT_NEAR(feet().z, 3.0f, 0.05f);
}

}  // namespace
}  // namespace engine
