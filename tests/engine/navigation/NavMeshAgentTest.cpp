/*
 * Runs agents in a real engine without a window, stepping it at 60 frames per second, and watches
 * their position, velocity and path state. The fixture lays a 20 by 20 ground floor; tests add
 * walls, an upper storey or further agents, set a destination and step until the path is gone.
 * Arrival is read from hasPath turning false. Loops carry a frame limit, so an agent that gets
 * stuck fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/events/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

ObstacleBox Wall(float minX, float minZ, float maxX, float maxZ) {
    return {{minX, 0.0f, minZ}, {maxX, 2.5f, maxZ}};
}

// Member order matters: driver and nav are bound to engine, so it must be constructed before them
// and destroyed after them.
struct NavMeshAgentTest : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine};
    NavigationWorld& nav = engine.navigation();

    NavMeshAgentTest() { nav.AddFloorArea({0.0f, 0.0f, 0.0f, 20.0f, 20.0f}); }

    NavMeshAgent* Spawn(Vector3 at, const char* name = "Guest") {
        GameObject* go = engine.CreateGameObject(name);
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    Vector3 Where(const NavMeshAgent* agent) const { return agent->transform().position(); }

    // Steps until the agent has no path; fails the test when it takes more than
    // `seconds`.
    void WalkUntilArrived(NavMeshAgent* agent, double seconds = 20.0) {
        // Steps run at 60 per second, so the default 20 seconds allow 1200 frames. A failed ASSERT
        // leaves just this helper and the calling test carries on, which is why callers check the
        // final position as well.
        ASSERT_TRUE(driver.RunUntil([&] { return !agent->hasPath(); }, static_cast<int>(seconds * 60)));
    }

    // Four walls that overlap at the corners enclose the floor around (16, 16). The ground inside
    // is still walkable, but no path leads to it.
    void BuildClosedRoom() {
        nav.AddObstacle(Wall(13.9f, 13.9f, 14.1f, 18.1f));
        nav.AddObstacle(Wall(17.9f, 13.9f, 18.1f, 18.1f));
        nav.AddObstacle(Wall(13.9f, 13.9f, 18.1f, 14.1f));
        nav.AddObstacle(Wall(13.9f, 17.9f, 18.1f, 18.1f));
    }
};

TEST_F(NavMeshAgentTest, WalksToTheStoppingDistanceWithVelocityOnlyWhileWalking) {
    NavMeshAgent* agent = Spawn({2.0f, 0.0f, 2.0f});
    agent->SetSpeed(3.0f);
    agent->SetStoppingDistance(0.5f);
    const Vector3 target{12.0f, 0.0f, 2.0f};
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 1e-3f);

    float fastest = 0.0f;
    int frames = 0;
    while (agent->hasPath() && frames < 1200) {
        driver.Step();
        ++frames;
        // The step that arrives also clears the velocity, so it must be left out of the checks
        // below, which expect the agent to be moving.
        if (!agent->hasPath()) break;
        Vector3 v = agent->velocity();
        EXPECT_GT(v.x, 0.0f) << "frame " << frames;
        EXPECT_NEAR(v.z, 0.0f, 1e-4f);
        fastest = std::max(fastest, v.magnitude());
    }
    ASSERT_FALSE(agent->hasPath());
    EXPECT_NEAR(fastest, 3.0f, 1e-3f);
    // 9.5 m at 3 m/s, plus speeding up and braking at 8 m/s^2.
    EXPECT_GT(frames / 60.0, 3.3);
    EXPECT_LT(frames / 60.0, 3.8);
    EXPECT_NEAR(Vector3::Distance(Where(agent), target), 0.5f, 1e-3f);
    EXPECT_LE(agent->remainingDistance(), 0.5f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_GT(agent->transform().forward().x, 0.99f) << "it turned to face its walk";

    // Another half second shows that the agent neither creeps on to the target nor drifts once it
    // has arrived.
    driver.Step(30);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_NEAR(Vector3::Distance(Where(agent), target), 0.5f, 1e-3f);
}

TEST_F(NavMeshAgentTest, KeepsToWalkableGroundAroundObstaclesAndUpTheStairs) {
    // Closes the direct way from z = 0 to 8, so the agent must go round the far end before it can
    // reach the stairs.
    nav.AddObstacle(Wall(9.0f, 0.0f, 11.0f, 8.0f));
    // The upper storey covers the same ground plan at height 4, so a position needs its height to
    // tell which floor it is on.
    nav.AddFloorArea({4.0f, 0.0f, 0.0f, 20.0f, 20.0f});
    nav.AddLink({{18.0f, 0.0f, 12.0f}, {18.0f, 4.0f, 18.0f}});
    NavMeshAgent* agent = Spawn({5.0f, 0.0f, 2.0f});
    agent->SetSpeed(4.0f);
    const Vector3 upstairs{2.0f, 4.0f, 15.0f};
    ASSERT_TRUE(agent->SetDestination(upstairs));
    for (int frame = 0; frame < 60 * 30 && agent->hasPath(); ++frame) {
        driver.Step();
        Vector3 at = Where(agent);
        // The stairs are a link and not a floor area, so positions between the two heights are
        // left out of the walkability check.
        bool onStairs = at.y > 0.01f && at.y < 3.99f;
        if (!onStairs) {
            EXPECT_TRUE(nav.IsWalkable(at)) << "frame " << frame;
        }
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(Where(agent), upstairs);
}

TEST_F(NavMeshAgentTest, UnreachableDestinationLeavesTheAgentStandingWithoutAPath) {
    BuildClosedRoom();
    NavMeshAgent* agent = Spawn({2.0f, 0.0f, 2.0f});
    // The agent is first given a valid path and set moving, so that the refused destination is
    // shown to drop a path already in use.
    ASSERT_TRUE(agent->SetDestination({10.0f, 0.0f, 2.0f}));
    driver.Step(20);
    ASSERT_TRUE(agent->hasPath());
    const Vector3 before = Where(agent);

    EXPECT_FALSE(agent->SetDestination({16.0f, 0.0f, 16.0f}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    // No path means an infinite distance, so code that waits for a small remaining distance does
    // not mistake failure for arrival.
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    EXPECT_EQ(agent->path().status, NavPathStatus::Unreachable);
    driver.Step(60);
    EXPECT_EQ(Where(agent), before);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndWalksOnWhenResumed) {
    NavMeshAgent* agent = Spawn({2.0f, 0.0f, 5.0f});
    const Vector3 target{15.0f, 0.0f, 5.0f};
    ASSERT_TRUE(agent->SetDestination(target));
    driver.Step(30);
    agent->SetIsStopped(true);
    // Stopping takes effect at once, without a braking phase, and before another frame has run.
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    const Vector3 halted = Where(agent);
    driver.Step(60);
    EXPECT_EQ(Where(agent), halted);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(agent->isStopped());

    // No new destination is set: the agent must resume the path it kept.
    agent->SetIsStopped(false);
    driver.Step();
    EXPECT_GT(agent->velocity().x, 0.0f);
    WalkUntilArrived(agent);
    EXPECT_EQ(Where(agent), target);
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnceOntoTheNearestWalkableGround) {
    nav.AddObstacle(Wall(9.5f, 9.5f, 10.5f, 10.5f));
    NavMeshAgent* agent = Spawn({2.0f, 0.0f, 2.0f});
    ASSERT_TRUE(agent->SetDestination({18.0f, 0.0f, 2.0f}));
    driver.Step(10);

    EXPECT_TRUE(agent->Warp({15.0f, 0.0f, 15.0f}));
    EXPECT_EQ(Where(agent), Vector3(15.0f, 0.0f, 15.0f));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());

    // The target lies inside the obstacle. With 0.3 of clearance its nearest free edge is at z =
    // 10.5 + 0.3 = 10.8, which is 0.6 away, while the sides in x are 0.8 away. The tolerance of
    // 0.06 allows for the grid.
    EXPECT_TRUE(agent->Warp({10.0f, 0.5f, 10.2f}));
    EXPECT_TRUE(nav.IsWalkable(Where(agent)));
    EXPECT_NEAR(Where(agent).z, 10.8f, 0.06f);

    const Vector3 kept = Where(agent);
    // Nothing walkable lies near this point, so Warp reports failure and leaves the agent where it
    // was.
    EXPECT_FALSE(agent->Warp({80.0f, 0.0f, 80.0f}));
    EXPECT_EQ(Where(agent), kept);
}

TEST_F(NavMeshAgentTest, StandsStillWhileTheGameIsPaused) {
    NavMeshAgent* agent = Spawn({2.0f, 0.0f, 2.0f});
    ASSERT_TRUE(agent->SetDestination({18.0f, 0.0f, 2.0f}));
    driver.Step(10);
    const Vector3 before = Where(agent);
    // Frames still run at time scale 0, but no game time passes. The path must outlast the pause,
    // as the agent walks on without a new destination.
    engine.time().SetTimeScale(0.0f);
    driver.Step(60);
    EXPECT_EQ(Where(agent), before);
    EXPECT_TRUE(agent->hasPath());
    engine.time().SetTimeScale(1.0f);
    driver.Step();
    EXPECT_GT(Where(agent).x, before.x);
}

TEST_F(NavMeshAgentTest, DisabledAgentDropsItsPathAndRefusesDestinations) {
    NavMeshAgent* agent = Spawn({2.0f, 0.0f, 2.0f});
    ASSERT_TRUE(agent->SetDestination({18.0f, 0.0f, 2.0f}));
    driver.Step(10);
    agent->SetEnabled(false);
    // Checked before any step: disabling drops the path immediately, not on the next frame.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    const Vector3 before = Where(agent);
    {
        // The braces confine the capture to the refused call.
        LogCapture log;
        EXPECT_FALSE(agent->SetDestination({18.0f, 0.0f, 8.0f}));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));
    }
    driver.Step(30);
    EXPECT_EQ(Where(agent), before);

    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({18.0f, 0.0f, 8.0f}));
    WalkUntilArrived(agent);
    EXPECT_EQ(Where(agent), Vector3(18.0f, 0.0f, 8.0f));
}

TEST_F(NavMeshAgentTest, ReplansWhenTheGroundChangesUnderItsPath) {
    NavMeshAgent* agent = Spawn({2.0f, 0.0f, 10.0f});
    const Vector3 target{18.0f, 0.0f, 10.0f};
    ASSERT_TRUE(agent->SetDestination(target));
    driver.Step(20);
    // After 20 frames the agent has covered little more than a metre from x = 2, so this wall
    // appears well ahead of it, right across its straight path. The test does not call
    // SetDestination again: the agent has to notice the change by itself.
    nav.AddObstacle(Wall(9.0f, 7.0f, 11.0f, 13.0f));
    for (int frame = 0; frame < 60 * 20 && agent->hasPath(); ++frame) {
        driver.Step();
        EXPECT_TRUE(nav.IsWalkable(Where(agent))) << "frame " << frame;
    }
    EXPECT_EQ(Where(agent), target);
}

TEST_F(NavMeshAgentTest, StandingAgentsPushApartButNotIntoWalls) {
    nav.AddObstacle(Wall(0.0f, 0.0f, 20.0f, 5.0f));
    // The wall's clearance ends at z = 5.3; the first agent stands right at it.
    NavMeshAgent* atWall = Spawn({10.0f, 0.0f, 5.45f}, "AtWall");
    // The two start about 0.18 apart, much closer than their radii allow, and the wall blocks one
    // of the ways out.
    NavMeshAgent* other = Spawn({10.1f, 0.0f, 5.6f}, "Other");
    driver.Step(120);
    EXPECT_TRUE(nav.IsWalkable(Where(atWall)));
    EXPECT_TRUE(nav.IsWalkable(Where(other)));
    Vector3 gap = Where(atWall) - Where(other);
    // Distance is measured on the ground plane, and 2 cm of overlap is tolerated.
    EXPECT_GE(std::hypot(gap.x, gap.z), atWall->radius() + other->radius() - 0.02f);
    // Being pushed aside does not count as walking, so the velocity stays zero.
    EXPECT_EQ(atWall->velocity(), Vector3::zero());
}

TEST_F(NavMeshAgentTest, WalkersMeetingHeadOnStepAsideAndBothArrive) {
    // Both walk along z = 10 in opposite directions, so without avoidance they would run straight
    // into each other.
    NavMeshAgent* east = Spawn({2.0f, 0.0f, 10.0f}, "East");
    NavMeshAgent* west = Spawn({18.0f, 0.0f, 10.0f}, "West");
    ASSERT_TRUE(east->SetDestination({18.0f, 0.0f, 10.0f}));
    ASSERT_TRUE(west->SetDestination({2.0f, 0.0f, 10.0f}));
    float closest = 100.0f;
    float sidestep = 0.0f;
    for (int frame = 0; frame < 60 * 20 && (east->hasPath() || west->hasPath()); ++frame) {
        driver.Step();
        Vector3 gap = Where(east) - Where(west);
        closest = std::min(closest, std::hypot(gap.x, gap.z));
        // Just the eastbound agent's deviation is recorded, so it must leave the line itself and
        // not rely on the other to give way.
        sidestep = std::max(sidestep, std::abs(Where(east).z - 10.0f));
    }
    EXPECT_FALSE(east->hasPath());
    EXPECT_FALSE(west->hasPath());
    EXPECT_EQ(Where(east), Vector3(18.0f, 0.0f, 10.0f));
    EXPECT_EQ(Where(west), Vector3(2.0f, 0.0f, 10.0f));
    EXPECT_GT(sidestep, 0.1f);
    EXPECT_GT(closest, 0.2f);
}

TEST_F(NavMeshAgentTest, BadSettingsAreLoggedAndTheOldValueKept) {
    NavMeshAgent* agent = Spawn({2.0f, 0.0f, 2.0f});
    LogCapture log;
    agent->SetSpeed(-1.0f);
    // NaN compares false with everything, so a plain check for negative values would let it
    // through.
    agent->SetStoppingDistance(NAN);
    // Neither value was set successfully, so these are the defaults: speed 3.5 and stopping
    // distance 0.
    EXPECT_FLOAT_EQ(agent->speed(), 3.5f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.0f);
    // One error for each refused setter. The count is taken before the NaN destination is tried,
    // so that call cannot affect it.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_FALSE(agent->SetDestination({NAN, 0.0f, 0.0f}));
    EXPECT_FALSE(agent->hasPath());
}

}  // namespace
}  // namespace engine
