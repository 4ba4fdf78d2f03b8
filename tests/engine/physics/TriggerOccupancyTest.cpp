/*
 * Follows a walker with two sphere colliders through a trigger box and checks that
 * TriggerOccupancy turns their separate events into single visits. Watcher feeds the trigger
 * callbacks into the occupancy and notes "in" for a visit's start, "out" for its regular end and
 * "gone" when the colliders left the world without an exit. The walker is moved by setting its
 * position, and a driver step then lets the physics notice. The last test looks at the world's own
 * trigger pairs and registration numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/TriggerOccupancy.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// Marks the walker's object as the occupant a trigger cares about.
struct Occupant : Behaviour {};

// A trigger that keeps its occupants with a TriggerOccupancy and notes each visit's start and end.
struct Watcher : Behaviour {
    TriggerOccupancy occupancy{*this};
    std::vector<std::string> visits;

    void OnTriggerEnter(Collider& other) override {
        auto* occupant = other.GetComponent<Occupant>();
        if (!occupant) return;
        // Vanished colliders are dropped first, so that a collider switched off and on again ends
        // its old visit before it starts a new one: "gone" comes before "in".
        Update();
        if (occupancy.Enter(other, *occupant)) visits.push_back("in");
    }
    void OnTriggerStay(Collider& other) override {
        // Picks up a collider that still overlaps but is no longer held, for instance after Update
        // dropped it; no second enter event is needed.
        if (!occupancy.Contains(other)) OnTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.GetComponent<Occupant>() && occupancy.Exit(other)) visits.push_back("out");
    }
    void Update() override {
        // The size is read once, and one entry is noted for each occupant whose visit ended this
        // way.
        for (size_t n = occupancy.DropVanished().size(); n > 0; --n) visits.push_back("gone");
    }
};

struct TriggerOccupancyTest : PhysicsScene {
    Watcher* watcher = nullptr;
    SphereCollider* body = nullptr;
    SphereCollider* arm = nullptr;

    void SetUp() override {
        watcher = Box("Zone", {0, 0, 0}, {2, 2, 2}, true)->gameObject().AddComponent<Watcher>();
        GameObject* walker = Object("Walker", {10, 0, 0});
        walker->AddComponent<Rigidbody>()->SetIsKinematic(true);
        walker->AddComponent<Occupant>();
        body = walker->AddComponent<SphereCollider>(0.25f);
        // The arm sits 0.8 to the right of the body, so the two cross the zone's edge at different
        // times.
        arm = walker->AddComponent<SphereCollider>(0.25f, Vector3(0.8f, 0, 0));
        // Lets the physics see the walker outside the zone before a test moves it.
        driver.Step();
    }
    void MoveTo(Vector3 at) { body->transform().SetPosition(at); }
};

TEST_F(TriggerOccupancyTest, TwoCollidersMakeOneVisitFromTheFirstEnterToTheLastExit) {
    // The zone's edge is at -1. The body reaches only to -1.45, while the arm, centred at -0.9,
    // spans -1.15 to -0.65.
    MoveTo({-1.7f, 0, 0});  // only the arm reaches in
    driver.Step();
    MoveTo({0, 0, 0});
    driver.Step();
    MoveTo({-1.5f, 0, 0});  // the body is out, the arm not yet
    driver.Step();
    EXPECT_EQ(watcher->visits, std::vector<std::string>{"in"});
    MoveTo({10, 0, 0});
    driver.Step();
    EXPECT_EQ(watcher->visits, (std::vector<std::string>{"in", "out"}));
}

// Ways a collider leaves the world without an exit, each done between two frames; the visit ends in the
// same frame, before any further physics step.
TEST_F(TriggerOccupancyTest, CollidersThatLeaveTheWorldWithoutAnExitEndTheVisitAtOnce) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"switched off", [&] { body->SetEnabled(false), arm->SetEnabled(false); }},
        {"object deactivated", [&] { body->gameObject().SetActive(false); }},
        {"switched off, moved away and on again",
         [&] {
             // The colliders are enabled again by the time anyone looks, so their enabled state
             // alone would not reveal that they left.
             body->SetEnabled(false), arm->SetEnabled(false);
             MoveTo({30, 0, 0});
             body->SetEnabled(true), arm->SetEnabled(true);
         }},
    };
    for (const auto& [name, leave] : cases) {
        // Undoes whatever the previous case switched off, then starts a fresh visit whose "in" is
        // cleared from the notes.
        body->gameObject().SetActive(true);
        body->SetEnabled(true), arm->SetEnabled(true);
        MoveTo({0, 0, 0});
        driver.Step(2);
        watcher->visits.clear();
        ASSERT_FALSE(watcher->occupancy.empty()) << name;

        leave();
        // Called by hand instead of through a frame, so no physics step can have reported anything
        // in between.
        watcher->Update();
        EXPECT_EQ(watcher->visits, std::vector<std::string>{"gone"}) << name;
        EXPECT_TRUE(watcher->occupancy.empty()) << name;
        driver.Step(2);
        EXPECT_EQ(watcher->visits, std::vector<std::string>{"gone"}) << name << ": nothing more follows";
        MoveTo({10, 0, 0});
        driver.Step();
    }
}

TEST_F(TriggerOccupancyTest, SwitchedOffAndOnInPlaceEntersAfresh) {
    MoveTo({0, 0, 0});
    driver.Step();
    // No step runs between off and on, and the walker stays where it was; the old visit must still
    // end and a new one begin.
    body->SetEnabled(false), arm->SetEnabled(false);
    body->SetEnabled(true), arm->SetEnabled(true);
    driver.Step();
    EXPECT_EQ(watcher->visits, (std::vector<std::string>{"in", "gone", "in"}));
}

TEST_F(TriggerOccupancyTest, TheWorldPairsACollidersWithWhatEachSideHears) {
    Collider& zone = *watcher->GetComponent<BoxCollider>();
    GameObject& walker = body->gameObject();
    BoxCollider* elsewhere = Box("Elsewhere", {20, 0, 0}, {2, 2, 2}, true);
    MoveTo({0, 0, 0});
    driver.Step();
    EXPECT_TRUE(physics().InTriggerWith(*body, watcher->gameObject()));
    EXPECT_TRUE(physics().InTriggerWith(zone, walker)) << "the walker hears the zone through its body";
    EXPECT_FALSE(physics().InTriggerWith(*body, walker)) << "nor does a collider pair with its own object";
    EXPECT_FALSE(physics().InTriggerWith(*body, elsewhere->gameObject()));
    // A registration number stands for one stay in the world: it is 0 while the collider is
    // disabled and differs after it returns, which tells a returning collider from one that never
    // left.
    const std::uint32_t registration = physics().RegistrationOf(*body);
    body->SetEnabled(false);
    EXPECT_EQ(physics().RegistrationOf(*body), 0u);
    body->SetEnabled(true);
    EXPECT_NE(physics().RegistrationOf(*body), registration);
    // The collider is back in the same place, but a pair is formed only by a step, and none has
    // run since.
    EXPECT_FALSE(physics().InTriggerWith(*body, watcher->gameObject())) << "its pairs left with it";
}

}  // namespace
}  // namespace engine
