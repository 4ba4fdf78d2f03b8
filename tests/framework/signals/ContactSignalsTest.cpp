/*
 * Checks the listener components that turn physics callbacks on a game object into signals. Each
 * Add function puts a listener on the object and returns its signal. The tests then call the
 * listener's callback by hand, with no physics simulation, and look at the contact the subscriber
 * received.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "framework/signals/Physics/ContactListeners.h"
#include "framework/signals/Physics/ContactSignals.h"

namespace {

using OrvexCore::Tools::Physics::ContactSignals;

// The engine comes first because the objects and colliders below are created through it during
// initialisation.
struct ContactSignalsTest : ::testing::Test {
    engine::Engine engine;
    engine::GameObject* self = engine.CreateGameObject("Self");
    engine::BoxCollider* selfCollider = self->AddComponent<engine::BoxCollider>();
    engine::BoxCollider* otherCollider =
        engine.CreateGameObject("Other")->AddComponent<engine::BoxCollider>();
    std::vector<ContactSignals::Contact> heard;
};

TEST_F(ContactSignalsTest, TriggerListenersReportTheTwoCollidersWithoutDetails) {
    ContactSignals::AddTriggerExitSignal(*self).On(
        [&](const ContactSignals::Contact& c) { heard.push_back(c); });
    auto* listener = self->GetComponent<OrvexCore::Tools::Physics::TriggerExit>();
    ASSERT_NE(listener, nullptr);

    // An exit listener must ignore the enter callback, so of these two calls one contact is heard.
    listener->OnTriggerEnter(*otherCollider);
    listener->OnTriggerExit(*otherCollider);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].self, selfCollider);
    EXPECT_EQ(heard[0].other, otherCollider);
    EXPECT_FALSE(heard[0].collision.has_value());
}

TEST_F(ContactSignalsTest, CollisionListenersCarryTheCollision) {
    ContactSignals::AddCollisionStaySignal(*self).On(
        [&](const ContactSignals::Contact& c) { heard.push_back(c); });
    engine::Collision collision;
    collision.collider = otherCollider;
    // The contact's two colliders come from the collision here, so both are filled in by hand.
    collision.thisCollider = selfCollider;
    collision.contacts.push_back({{1, 2, 3}, {0, 1, 0}, -0.1f});

    self->GetComponent<OrvexCore::Tools::Physics::CollisionStay>()->OnCollisionStay(collision);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].other, otherCollider);
    ASSERT_TRUE(heard[0].collision.has_value());
    EXPECT_EQ(heard[0].collision->contactCount(), 1);
}

TEST_F(ContactSignalsTest, DestroyingAListenerDropsItsSubscribersAndItself) {
    auto& signal = ContactSignals::AddTriggerEnterSignal(*self);
    signal.On([&](const ContactSignals::Contact& c) { heard.push_back(c); });
    auto* listener = self->GetComponent<OrvexCore::Tools::Physics::TriggerEnter>();

    // Subscribers are dropped at once, and the count is read before the step, because the
    // component is gone after it.
    listener->Destroy();
    EXPECT_EQ(signal.count(), 0);
    engine::HeadlessDriver(engine).Step();
    EXPECT_EQ(self->GetComponent<OrvexCore::Tools::Physics::TriggerEnter>(), nullptr);
}

}  // namespace
