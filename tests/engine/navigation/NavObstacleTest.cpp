/*
 * Checks that floor and obstacle components on scene objects shape the ground that the engine's
 * navigation answers for. The fixture owns an engine and keeps a reference to its navigation
 * world, so each test edits game objects and then asks that world which points are walkable.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavFloor.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct NavObstacleTest : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine};
    NavigationWorld& nav = engine.navigation();

    GameObject* Floor(Vector3 center, float sizeX, float sizeZ) {
        GameObject* go = engine.CreateGameObject("Floor");
        go->transform().SetPosition(center);
        go->AddComponent<NavFloor>()->SetSize(sizeX, sizeZ);
        return go;
    }
};

TEST_F(NavObstacleTest, SceneFloorsAndObstaclesShapeTheGroundWhileActive) {
    // Sides of 20 m around (10, 10) cover 0 to 20 on both axes, so x 21 lies outside.
    GameObject* floor = Floor({10.0f, 0.0f, 10.0f}, 20.0f, 20.0f);
    EXPECT_TRUE(nav.IsWalkable({1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(nav.IsWalkable({21.0f, 0.0f, 1.0f}));

    // A bench 4 m long, turned a quarter: it runs along z.
    GameObject* bench = engine.CreateGameObject("Bench");
    bench->transform().SetPosition({10.0f, 0.0f, 10.0f});
    bench->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    bench->AddComponent<NavObstacle>()->SetBox({0.0f, 0.5f, 0.0f}, {4.0f, 1.0f, 1.0f});
    // Turned, the box covers x 9.5 to 10.5 and z 8 to 12; without the turn these two results would
    // swap.
    EXPECT_FALSE(nav.IsWalkable({10.0f, 0.0f, 11.5f}));
    EXPECT_TRUE(nav.IsWalkable({11.5f, 0.0f, 10.0f}));

    bench->SetActive(false);
    EXPECT_TRUE(nav.IsWalkable({10.0f, 0.0f, 11.5f}));
    bench->SetActive(true);
    EXPECT_FALSE(nav.IsWalkable({10.0f, 0.0f, 11.5f}));

    engine.Destroy(floor);
    driver.Step();
    EXPECT_FALSE(nav.IsWalkable({1.0f, 0.0f, 1.0f}));
}

TEST_F(NavObstacleTest, ResizingAnActiveFloorReplacesItsArea) {
    GameObject* floor = Floor({5.0f, 4.0f, 5.0f}, 10.0f, 10.0f);
    EXPECT_FALSE(nav.IsWalkable({14.0f, 4.0f, 5.0f}));
    floor->GetComponent<NavFloor>()->SetSize(30.0f, 10.0f);
    EXPECT_TRUE(nav.IsWalkable({14.0f, 4.0f, 5.0f}));
    // A width of 30 around x 5 spans -10 to 20 and takes in 14; a count of one shows that the old
    // area is gone.
    EXPECT_EQ(nav.mesh().floorCount(), 1);
}

}  // namespace
}  // namespace engine
