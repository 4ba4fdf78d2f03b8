/*
 * Simulates rigid bodies in small scenes and checks where they come to rest, how they answer
 * forces and which contacts they report. Crate puts a box collider and a body on one object, and
 * the driver or a direct physics step then moves time on by 0.02 s at a go. Resting positions are
 * compared with the sum of half sizes of what lies on what, within a small tolerance for the
 * solver. Bodies that must not fall, be they frozen, kinematic or carried by a controller, are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

struct RigidbodyTest : PhysicsScene {
    Rigidbody* Crate(const std::string& name, Vector3 position, Vector3 size, float mass = 1.0f) {
        auto* box = Box(name, position, size);
        auto* body = box->gameObject().AddComponent<Rigidbody>();
        body->SetMass(mass);
        return body;
    }
    // Reads the world bounds rather than the position, so the result holds however the body is
    // turned.
    static float Lowest(const Rigidbody* body) {
        return body->gameObject().GetComponent<Collider>()->bounds().min().y;
    }
};

TEST_F(RigidbodyTest, FallsAndComesToRestOnTheFloorPlane) {
    physics().SetFloorPlane(true);
    Rigidbody* crate = Crate("Crate", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
    // The first stretch ends in mid-fall; the second leaves time to land, settle and fall asleep.
    driver.RunSeconds(0.3);
    EXPECT_LT(crate->position().y, 2.8f);
    EXPECT_LT(crate->velocity().y, -1.0f);
    driver.RunSeconds(3.0);
    EXPECT_NEAR(crate->position().y, 0.25f, 0.01f);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_LT(crate->velocity().magnitude(), 1e-3f);
}

struct Throw {
    float height;
    Vector3 velocity;
    Vector3 spin;
};

class BillsComeToRest : public RigidbodyTest, public ::testing::WithParamInterface<Throw> {};

// A bill is a thin box; thrown, spun or dropped from high up, it must neither sink into nor fall through
// a floor that is thinner than the distance it falls in one step.
TEST_P(BillsComeToRest, OnAThinFloor) {
    const Throw t = GetParam();
    // The floor is 0.1 thick. A bill thrown down at 5 already covers 5 * 0.02 = 0.1 per step, and
    // gravity adds to that all the way from height 12.
    Box("Floor", {0, -0.05f, 0}, {30, 0.1f, 30});
    Rigidbody* bill = Crate("Bill", {0, t.height, 0}, {0.15f, 0.01f, 0.07f}, 0.05f);
    bill->SetVelocity(t.velocity);
    bill->SetAngularVelocity(t.spin);
    driver.RunSeconds(6.0);
    EXPECT_TRUE(bill->IsSleeping());
    EXPECT_GT(Lowest(bill), -0.01f);
    EXPECT_LT(Lowest(bill), 0.01f);
    // A bill standing on its short edge has its centre at 0.15 / 2 = 0.075, so the limit allows
    // any side to face down but no bill left hanging above the floor.
    EXPECT_LT(bill->position().y, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Throws, BillsComeToRest,
                         ::testing::Values(Throw{1.0f, {}, {}}, Throw{0.5f, {3, 1, 0}, {2, 5, 8}},
                                           Throw{12.0f, {0, -5, 0}, {4, 0, 3}},
                                           Throw{0.3f, {0, 0, -2}, {-9, 0, 0}}));

TEST_F(RigidbodyTest, SphereBouncesALittleAndReportsContacts) {
    Listen(Box("Floor", {0, -0.5f, 0}, {10, 1, 10}));
    auto* ball = Ball("Ball", {0, 2, 0}, 0.25f);
    Rigidbody* body = ball->gameObject().AddComponent<Rigidbody>();
    Listen(ball);
    ASSERT_TRUE(driver.RunUntil([&] { return Count("Ball.CollisionEnter:Floor") > 0; }, 120));
    EXPECT_EQ(Count("Floor.CollisionEnter:Ball"), 1);
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        driver.Step();
        // Subtracting the radius gives the gap beneath the ball, which is the height of the
        // bounce.
        highest = std::max(highest, body->position().y - 0.25f);
    }
    EXPECT_GT(highest, 0.0f);
    EXPECT_LT(highest, 0.15f);
    EXPECT_NEAR(body->position().y, 0.25f, 0.01f);

    // Bounces may already have produced exits, so the count so far is the baseline for the one
    // that lifting the ball away must add.
    const int exits = Count("Ball.CollisionExit:Floor");
    EXPECT_EQ(Count("Floor.CollisionExit:Ball"), exits);
    body->transform().SetPosition({0, 5, 0});
    driver.Step(3);
    EXPECT_EQ(Count("Ball.CollisionExit:Floor"), exits + 1);
    EXPECT_EQ(Count("Floor.CollisionExit:Ball"), exits + 1);
}

TEST_F(RigidbodyTest, ForceModesAndConstraints) {
    Rigidbody* body = Crate("Body", {0, 5, 0}, {1, 1, 1}, 2.0f);
    body->SetUseGravity(false);
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    // With mass 2 the impulse of 4 adds 2 at once; the velocity change of 1 then ignores the mass.
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-6f);
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-6f);
    body->AddForce({20, 0, 0}, ForceMode::Force);
    body->AddForce({10, 0, 0}, ForceMode::Acceleration);
    physics().Step(0.02f);
    // Force and acceleration wait for the step: (20 / 2 + 10) * 0.02 = 0.4 on top of 3. The
    // position then moves by the new velocity, 0.068, where the old one would give 0.06.
    EXPECT_NEAR(body->velocity().x, 3.4f, 1e-4f);
    EXPECT_NEAR(body->position().x, 3.4f * 0.02f, 1e-4f);

    Rigidbody* frozen = Crate("Frozen", {5, 5, 0}, {1, 1, 1});
    frozen->SetConstraints(RigidbodyConstraints::FreezeAll);
    // Gravity is still on and a spin is set, so both the position and the rotation have something
    // to resist.
    frozen->SetAngularVelocity({3, 0, 0});
    driver.RunSeconds(1.0);
    EXPECT_NEAR(frozen->position().y, 5.0f, 1e-6f);
    EXPECT_NEAR(frozen->rotation().w, 1.0f, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesWithoutBeingPushed) {
    physics().SetFloorPlane(true);
    Rigidbody* crate = Crate("Crate", {1.5f, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* paddle = Crate("Paddle", {0, 0.5f, 0}, {0.2f, 1, 2});
    paddle->SetIsKinematic(true);
    Vector3 at = paddle->position();
    for (int i = 0; i < 50; ++i) {
        // Each step moves the target by 0.04, so fifty steps cover 2.0, and the body's velocity
        // must come out as 0.04 / 0.02 = 2.
        at.x += 2.0f * 0.02f;
        paddle->MovePosition(at);
        physics().Step(0.02f);
    }
    EXPECT_NEAR(paddle->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(paddle->velocity().x, 2.0f, 1e-3f);
    // The crate's centre must be ahead of the paddle by both half widths, 2 + 0.1 + 0.25 = 2.35;
    // 0.03 of overlap is tolerated.
    EXPECT_GT(crate->position().x, 2.0f + 0.1f + 0.25f - 0.03f);
}

// The worker carries a controller, a box collider and a rigid body: the body must not drag it down, and
// what falls on the worker lands on its box.
TEST_F(RigidbodyTest, BodyCarryingAControllerMovesOnlyWithIt) {
    GameObject* worker = Object("Worker", {0, 0, 0});
    auto* controller = worker->AddComponent<CharacterController>(0.4f, 1.8f, Vector3(0, 0.9f, 0));
    worker->AddComponent<BoxCollider>(Vector3(0.8f, 1.8f, 0.8f), Vector3(0, 0.9f, 0));
    worker->AddComponent<Rigidbody>();
    Rigidbody* parcel = Crate("Parcel", {0, 3, 0}, {0.3f, 0.3f, 0.3f});
    driver.RunSeconds(2.0);
    EXPECT_NEAR(worker->transform().position().y, 0.0f, 1e-6f);
    // The parcel rests on top of the box at 1.8, with its centre half its own height above.
    EXPECT_NEAR(parcel->position().y, 1.8f + 0.15f, 0.02f);
    controller->Move({1, 0, 0});
    EXPECT_NEAR(worker->transform().position().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
