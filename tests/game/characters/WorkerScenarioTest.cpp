#include <gtest/gtest.h>

#include <cmath>

#include "game/core/ItemsId.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel {
namespace {

using engine::Vector3;

// Stands in for a supply: while it has items left it hands one to the worker each frame the hands have room.
class ItemSource : public engine::Behaviour {
public:
    ItemSource(testing::CharacterScene* scene, Player* worker) : scene_(scene), worker_(worker) {}

    int left = 0;

protected:
    void Update() override {
        // Room is checked before an item is made, so full hands do not leave a spare one lying in
        // the scene each frame.
        if (left <= 0 || !worker_->CanTakeItem()) return;
        Item* item = scene_->MakeItem(std::string(ItemsId::Water), 0.3f, transform().position());
        // The supply shrinks only when the item was accepted.
        if (worker_->TryToGiveItem(item)) --left;
    }

private:
    testing::CharacterScene* scene_;
    Player* worker_;
};

struct WorkerScenarioTest : testing::WorkerScene {
    ItemSource* source = nullptr;
    engine::Transform* request = nullptr;

    WorkerScenarioTest() {
        source = engine.CreateGameObject("WaterStorage")->AddComponent<ItemSource>(this, player);
        request = &engine.CreateGameObject("Request")->transform();
        // Gives the worker time to reach the floor, so that falling does not disturb the
        // measurements.
        driver.RunSeconds(0.5);
    }

    // Ground covered in one second of game time.
    float DistanceOverASecond() {
        const Vector3 from = feet();
        driver.RunSeconds(1.0);
        Vector3 covered = feet() - from;
        // Height is dropped so that only ground distance counts. The result is the straight line
        // between start and end, so it equals the path only if the direction is held.
        covered.y = 0.0f;
        return covered.magnitude();
    }
};

TEST_F(WorkerScenarioTest, TheWorkerSlowsWhileCarryingAndRegainsFullSpeedWithEmptyHands) {
    ASSERT_TRUE(controller->isGrounded()) << "landed on the floor";
    HoldStick(0, 1);
    EXPECT_NEAR(DistanceOverASecond(), 4.0f, 0.1f) << "the speed upgrade's value";

    source->left = 5;
    // One item is offered per frame. The first three fill the hands, and the last two frames hand
    // over nothing.
    driver.Step(5);
    EXPECT_EQ(stack->ItemsCount(), 3) << "the hands hold three";
    EXPECT_EQ(source->left, 2);
    EXPECT_NEAR(DistanceOverASecond(), 4.0f * 0.6f, 0.1f) << "carrying";
    EXPECT_FLOAT_EQ(animator->GetFloat("Running"), 0.8f);

    // Using an item takes the topmost of its kind. The pointer to the bottom bottle therefore
    // stays valid through two uses, as the two above it leave first.
    Item* water = stack->Items()[0].get();
    EXPECT_TRUE(player->TryUseItem(water, *request));
    EXPECT_TRUE(player->TryUseItem(water, *request));
    driver.Step(3);
    EXPECT_EQ(stack->ItemsCount(), 3) << "the freed hands took more";
    EXPECT_EQ(source->left, 0);
    EXPECT_NEAR(DistanceOverASecond(), 4.0f * 0.6f, 0.1f);

    // The supply is at 0 by now, so the hands stay empty while the distance is measured.
    player->DropItems();
    EXPECT_NEAR(DistanceOverASecond(), 4.0f, 0.1f) << "empty hands walk at full speed again";
    EXPECT_FLOAT_EQ(animator->GetFloat("Running"), 1.0f);
}

TEST_F(WorkerScenarioTest, ADiagonalStickCoversRootTwoTimesTheSpeed) {
    HoldStick(0.5f, -0.5f);
    // DistanceOverASecond keeps its own starting point, and this one serves to check the
    // direction.
    const Vector3 from = feet();
    const float covered = DistanceOverASecond();
    // 4 * 1.414 is about 5.66, so the diagonal is not scaled back to the straight speed.
    EXPECT_NEAR(covered, 4.0f * std::sqrt(2.0f), 0.15f);
    EXPECT_GT(feet().x, from.x);
    EXPECT_LT(feet().z, from.z);

    ReleaseStick();
    EXPECT_NEAR(DistanceOverASecond(), 0.0f, 1e-4f) << "a released stick stands";
}

}  // namespace
}  // namespace hotel
