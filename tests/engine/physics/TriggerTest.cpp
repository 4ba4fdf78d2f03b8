/*
 * Steps a physics world by hand and checks which trigger callbacks reach which objects, and how
 * many times. The fixture places a trigger box and a small kinematic ball well outside it, and
 * hooks both to a shared journal that records enters and exits as "Receiver.Event:Other" strings.
 * A test moves, switches or reshapes something, steps the driver and counts entries. Contacts are
 * worked out during a step, so a change needs one before its effect can be counted.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/events/Log.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

struct TriggerTest : PhysicsScene {
    BoxCollider* zone = nullptr;
    SphereCollider* walker = nullptr;

    // The box spans -1..1 in x and z and 0..2 in y. The ball of radius 0.25 starts at x = 5, so
    // the journal is empty until a test brings them together.
    void SetUp() override {
        zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
        walker = Walker("Walker", {5, 1, 0});
        Listen(zone);
        Listen(walker);
    }
    // Characters carry a kinematic body (or a controller), which is what lets them meet triggers.
    SphereCollider* Walker(const std::string& name, Vector3 position) {
        auto* ball = Ball(name, position, 0.25f);
        ball->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
        return ball;
    }
    void WalkTo(Vector3 position) {
        walker->transform().SetPosition(position);
        driver.Step();
    }
};

TEST_F(TriggerTest, EnterStayAndExitReachBothObjects) {
    // Nothing on the zone can move: the floor under it and an overlapping zone stay quiet.
    Listen(Box("Floor", {0, 0, 0}, {10, 0.2f, 10}));
    // Overlay spans -1.5..0.5 in x. The ball at 0.9 reaches down to 0.65, so it meets the zone
    // alone and the final count of four entries stays exact.
    Listen(Box("Overlay", {-0.5f, 1, 0}, {2, 2, 2}, true));
    driver.Step();
    EXPECT_TRUE(journal.empty());

    WalkTo({0.9f, 1, 0});  // the ball overlaps the zone's face without its centre being inside
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 1);
    EXPECT_EQ(Count("Walker.TriggerEnter:Zone"), 1);

    driver.Step(10);
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 1);
    // Stays are counted in the component and not written to the journal, which is why the total of
    // four below covers just two enters and two exits.
    EXPECT_GT(zone->GetComponent<testing::ContactJournal>()->stays, 0);

    WalkTo({1.5f, 1, 0});
    EXPECT_EQ(Count("Zone.TriggerExit:Walker"), 1);
    EXPECT_EQ(Count("Walker.TriggerExit:Zone"), 1);
    driver.Step(5);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TriggerTest, SwitchedOffInsideLeavesWithoutExitAndEntersAfreshWhenBackOn) {
    WalkTo({0, 1, 0});
    ASSERT_EQ(Count("Zone.TriggerEnter:Walker"), 1);

    // Going inactive ends the contact silently, and since the pair is forgotten, coming back in
    // the same place counts as a new enter. The same holds below for a disabled collider: 1, 2,
    // then 3 enters and still no exit.
    walker->gameObject().SetActive(false);
    driver.Step(3);
    walker->gameObject().SetActive(true);
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerExit:Walker"), 0);
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 2);

    walker->SetEnabled(false);
    driver.Step(3);
    EXPECT_EQ(Count("Zone.TriggerExit:Walker"), 0);
    walker->SetEnabled(true);
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 3);

    engine.Destroy(&walker->gameObject());
    driver.Step(3);
    EXPECT_EQ(Count("Zone.TriggerExit:Walker"), 0);
    EXPECT_EQ(physics().colliderCount(), 1);
}

TEST_F(TriggerTest, DisabledColliderNeverTriggers) {
    walker->SetEnabled(false);
    WalkTo({0, 1, 0});
    driver.Step(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, LayerMatrixDecidesWhoMeets) {
    walker->gameObject().SetLayer(8);
    zone->gameObject().SetLayer(9);
    physics().IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(9, 8));
    WalkTo({0, 1, 0});
    EXPECT_TRUE(journal.empty());

    physics().IgnoreLayerCollision(9, 8, false);
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 1);

    // Ignoring the pair while they overlap does send an exit, unlike switching an object off.
    physics().IgnoreLayerCollision(8, 9);
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerExit:Walker"), 1);

    LogCapture log;
    physics().IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "0..31"));
}

// Turns its own object off on the first enter.
class SwitchOffOnEnter : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { gameObject().SetActive(false); }
};

TEST_F(TriggerTest, BehaviourSwitchingItsObjectOffStopsTheRemainingCallbacks) {
    // Added after the zone's listener from SetUp, which still gets to record the enter before this
    // component turns the object off.
    zone->gameObject().AddComponent<SwitchOffOnEnter>();
    auto* second = Walker("Second", {-5, 1, 0});
    Listen(second);
    second->transform().SetPosition({0, 1, 0.5f});
    WalkTo({0, 1, 0});
    // The zone heard one enter and went dark before anybody else heard anything.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_FALSE(zone->gameObject().activeSelf());

    zone->gameObject().SetActive(true);
    journal.clear();
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker") + Count("Zone.TriggerEnter:Second"), 1);
}

// Destroys the other object and throws.
class Vandal : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        engine().Destroy(&other.gameObject());
        // The object is still used after Destroy, so this relies on destruction being deferred
        // rather than immediate.
        other.gameObject().SetActive(false);
        throw std::runtime_error("boom");
    }
};

TEST_F(TriggerTest, CallbackThatDestroysTheOtherAndThrowsIsContained) {
    LogCapture log;
    zone->gameObject().AddComponent<Vandal>();
    WalkTo({0, 1, 0});
    driver.Step(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 1);
    EXPECT_EQ(Count("Walker.TriggerEnter:Zone"), 0);
    EXPECT_EQ(physics().colliderCount(), 1);
}

TEST_F(TriggerTest, TriggerOnAMovingBodyMeetsTriggersAndTheBodysObjectHearsIt) {
    Listen(Box("Overlay", {0.5f, 1, 0}, {2, 2, 2}, true));
    GameObject* carrier = Object("Carrier", {0, 1, 4});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The listener sits on the carrier, which owns the body, while the collider is on its child.
    // Others see the sensor's name, but the callback goes to the carrier.
    Listen(&carrier->transform());
    GameObject* sensor = engine.CreateGameObject("Sensor", &carrier->transform());
    auto* sensorBall = sensor->AddComponent<SphereCollider>(0.3f);
    sensorBall->SetIsTrigger(true);
    driver.Step();
    EXPECT_TRUE(journal.empty());

    carrier->transform().SetPosition({0, 1, 0.5f});
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerEnter:Sensor"), 1);
    EXPECT_EQ(Count("Carrier.TriggerEnter:Zone"), 1);
    EXPECT_EQ(Count("Overlay.TriggerEnter:Sensor"), 1);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TriggerTest, CharacterControllerWalkingInTriggers) {
    GameObject* worker = Object("Worker", {-4, 1, 0});
    auto* controller = worker->AddComponent<CharacterController>(0.3f, 1.8f);
    Listen(controller);
    // Each move is 0.08, from x = -4 to 0. The controller of radius 0.3 touches the face at -1 on
    // move 34 (x = -1.28), and the remaining 16 steps inside must not repeat the enter.
    for (int i = 0; i < 50; ++i) {
        controller->Move({4.0f / 50.0f, 0, 0});
        driver.Step();
    }
    EXPECT_EQ(Count("Zone.TriggerEnter:Worker"), 1);
    EXPECT_EQ(Count("Worker.TriggerEnter:Zone"), 1);
}

// Colliders that stand still are not read again each step; whatever moves or reshapes one must still be seen.
TEST_F(TriggerTest, StillCollidersAreSeenWhenAnAncestorMovesOrTheirShapeChanges) {
    GameObject* carrier = Object("Carrier", {0, 0, 0});
    GameObject* cart = Object("Cart", {0, 0, 0});
    cart->transform().SetParent(&carrier->transform());
    walker->transform().SetParent(&cart->transform());
    driver.Step(3);
    ASSERT_TRUE(journal.empty());

    carrier->transform().SetPosition({-4.5f, 0, 0});  // the walker's grandparent carries it in
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 1);
    cart->transform().SetLocalPosition({4.5f, 0, 0});  // and its parent back out
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerExit:Walker"), 1);

    zone->SetSize({12, 2, 2});  // the zone grows over the walker
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 2);
    zone->SetSize({2, 2, 2});
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerExit:Walker"), 2);

    // From x = 5 a radius of 4.2 reaches 0.8, past the face at 1.
    walker->SetRadius(4.2f);  // the walker swells to reach it
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 3);
    walker->SetRadius(0.25f);
    walker->transform().SetParent(nullptr, false);  // keeps its local pose, which is now where it stands
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerExit:Walker"), 3);
    cart->transform().SetParent(nullptr, false);
    // The world pose is not kept: local x = 5 under the cart at 4.5 puts the ball at 9.5, and
    // moving the cart to -5 then lands it at 0, inside the zone.
    walker->transform().SetParent(&cart->transform(), false);  // placed by a parent standing in the zone
    cart->transform().SetLocalPosition({-5, 0, 0});
    driver.Step();
    EXPECT_EQ(Count("Zone.TriggerEnter:Walker"), 4);
}

}  // namespace
}  // namespace engine
