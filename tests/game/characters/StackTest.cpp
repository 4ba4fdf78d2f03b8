/*
 * Checks the pile of items a worker carries: where each item rests, which one is taken, and when
 * haptic ticks, change events and the carry slowdown occur. Putting or taking changes the pile's
 * contents at once, while the item's flight runs on over later frames, so tests look both right
 * after a call and after enough frames for landing. A flight here ends between 0.2 and 0.3 s. The
 * fixture supplies a movement component only so that the slowdown can be read from its
 * multipliers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/characters/PlayerMovement.h"
#include "game/core/ItemsId.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel {
namespace {

const std::string Towel(ItemsId::Towel);
const std::string Water(ItemsId::Water);

struct StackTest : testing::CharacterScene {
    engine::GameObject* owner = nullptr;
    Stack* stack = nullptr;
    PlayerMovement* movement = nullptr;
    engine::Transform* destination = nullptr;
    int changes = 0;

    StackTest() {
        engine::Engine::ActivationHold hold(engine);
        owner = engine.CreateGameObject("Worker");
        movement = owner->AddComponent<PlayerMovement>();
        // The speed is fixed and the component is disabled, so the worker stays where it is while
        // its multipliers can still be read.
        movement->_speedFromUpgrade = false;
        movement->_speed = 4.0f;
        movement->SetEnabled(false);
        stack = MakeStack(*owner);
        stack->_movement = movement;
        stack->StackChanged.Add([this] { ++changes; });
        destination = &engine.CreateGameObject("Request")->transform();
        destination->SetPosition({0, 0, 10});
    }

    // Puts the items bottom to top and returns them in that order, so an index into the result is
    // also the starting slot. They begin three units to the side, which makes the flight
    // measurable.
    std::vector<Item*> PutAll(const std::vector<std::pair<std::string, float>>& kinds) {
        std::vector<Item*> items;
        for (const auto& [kind, height] : kinds) {
            items.push_back(MakeItem(kind, height, {3, 0, 0}));
            stack->Put(items.back());
        }
        return items;
    }
    // The height is local, so it gives the height in the pile only while the item is parented to
    // the stack's start point.
    static float Height(const Item* item) { return item->transform().localPosition().y; }
};

TEST_F(StackTest, ItemsFlyInAndRestOneAboveTheOther) {
    std::vector<Item*> items = PutAll({{Towel, 0.2f}, {Water, 0.3f}, {Towel, 0.2f}});
    // 0.2 + 0.3 + 0.2 = 0.7, counted from the items put, although none has landed.
    EXPECT_FLOAT_EQ(stack->ItemLocalPosition().y, 0.7f) << "the next slot is known at once";
    driver.Step();
    EXPECT_GT(
        engine::Vector3::Distance(items[0]->transform().position(), stack->_startStackPoint->position()),
        0.5f)
        << "still flying after a frame";

    driver.RunSeconds(0.5);
    // Each item rests at the sum of the heights below it: 0, then 0.2, then 0.2 + 0.3 = 0.5.
    const float expected[] = {0.0f, 0.2f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i]->transform().parent(), stack->_startStackPoint) << i;
        EXPECT_NEAR(items[i]->transform().localPosition().x, 0.0f, 1e-5f) << i;
        EXPECT_NEAR(Height(items[i]), expected[i], 1e-5f) << i;
    }
    EXPECT_EQ(stack->ItemsCount(), 3);
    EXPECT_EQ(changes, 3);
}

TEST_F(StackTest, TakingPicksTheTopmostOfItsKindAndTheItemsAboveDropAtOnce) {
    std::vector<Item*> items = PutAll({{Towel, 0.2f}, {Water, 0.3f}, {Towel, 0.2f}, {Water, 0.3f}});
    driver.RunSeconds(0.5);
    // This towel is never put on the pile, so a match can only come from its kind, not from its
    // identity.
    Item* wanted = MakeItem(Towel, 0.2f);

    Item* taken = stack->TryTake(wanted, *destination);
    ASSERT_EQ(taken, items[2]) << "the second towel, third from the bottom";
    // The upper water rested at 0.2 + 0.3 + 0.2 = 0.7. Without the towel below it belongs at 0.5,
    // and no frame has run since the take.
    EXPECT_NEAR(Height(items[3]), 0.5f, 1e-5f) << "the water above moved down without a flight";
    ASSERT_EQ(stack->ItemsCount(), 3);
    EXPECT_EQ(stack->Items()[2].get(), items[3]);
    EXPECT_FLOAT_EQ(stack->ItemLocalPosition().y, 0.8f);
    EXPECT_EQ(taken->transform().parent(), destination);

    // The handle turns empty once the item is destroyed, whereas the raw pointer would dangle.
    engine::Handle<Item> flying = taken;
    driver.RunSeconds(0.5);
    EXPECT_FALSE(flying) << "destroyed where it was used";

    engine::Handle<Item> kept = items[1];
    // A kind that is not in the pile gives null and leaves the pile as it was.
    EXPECT_EQ(stack->TryTake(MakeItem(std::string(ItemsId::Coffee), 0.2f), *destination), nullptr);
    EXPECT_FALSE(stack->CanUseItem(nullptr));
    EXPECT_EQ(stack->ItemsCount(), 3);
    EXPECT_TRUE(kept);
}

TEST_F(StackTest, AnItemStillFlyingInFollowsItsSlotWhenOneBelowIsTaken) {
    std::vector<Item*> items = PutAll({{Towel, 0.2f}, {Water, 0.3f}});
    // Three frames are 0.05 s, so both items are still in the air when the lower one is taken.
    driver.Step(3);
    stack->TryTake(items[0], *destination);
    driver.RunSeconds(0.5);
    EXPECT_NEAR(Height(items[1]), 0.0f, 1e-5f) << "lands in the slot the towel left";
    // Only the water of height 0.3 is left, so the next item must land on top of it at 0.3.
    Item* next = PutAll({{Towel, 0.2f}})[0];
    driver.RunSeconds(0.5);
    EXPECT_NEAR(Height(next), 0.3f, 1e-5f);
}

TEST_F(StackTest, TheCarrySlowdownIsAppliedOnceWhileAnythingIsCarried) {
    std::vector<Item*> items = PutAll({{Towel, 0.2f}, {Water, 0.3f}, {Towel, 0.2f}});
    // Three puts leave one multiplier. One for each item would give 0.6 * 0.6 * 0.6 = 0.216.
    EXPECT_EQ(movement->SpeedMultipliers().size(), 1u);
    EXPECT_FLOAT_EQ(movement->SpeedMultipliersAggregated(), 0.6f);
    // Taking from the middle, then the bottom, then the top shows that the slowdown depends on the
    // pile being empty, not on which item leaves.
    stack->TryTake(items[1], *destination);
    stack->TryTake(items[0], *destination);
    EXPECT_FLOAT_EQ(movement->SpeedMultipliersAggregated(), 0.6f);
    stack->TryTake(items[2], *destination);
    EXPECT_TRUE(movement->SpeedMultipliers().empty()) << "taking the last item";

    PutAll({{Towel, 0.2f}, {Water, 0.3f}});
    EXPECT_FLOAT_EQ(movement->SpeedMultipliersAggregated(), 0.6f);
    stack->DropItems(5);
    EXPECT_EQ(stack->ItemsCount(), 0) << "a count beyond the pile drops what is there";
    EXPECT_TRUE(movement->SpeedMultipliers().empty()) << "dropping the last item";
}

TEST_F(StackTest, DroppingNothingChangesNothingNotEvenTheLayout) {
    std::vector<Item*> items = PutAll({{Towel, 0.2f}, {Water, 0.3f}});
    driver.RunSeconds(0.5);
    // Height 3 is a marker. A rebuild of the layout would put the item back at 0.2, so a height
    // still at 3 proves that none took place.
    items[1]->transform().SetLocalPosition({0, 3, 0});
    const int changesBefore = changes;
    const int pulsesBefore = pulses();

    stack->DropItems(0);
    stack->DropItems(-1);
    EXPECT_EQ(stack->ItemsCount(), 2);
    EXPECT_FLOAT_EQ(Height(items[1]), 3.0f) << "no rebuild";
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(pulses(), pulsesBefore);

    stack->DropItems(1);
    EXPECT_EQ(stack->ItemsCount(), 1);
    EXPECT_EQ(stack->Items()[0].get(), items[0]) << "the top one goes";
    EXPECT_NEAR(Height(items[0]), 0.0f, 1e-5f);
}

TEST_F(StackTest, EachPutAndTakeBuzzesWhenItsFlightEndsAndEachDropAtOnce) {
    std::vector<Item*> items = PutAll({{Towel, 0.2f}, {Water, 0.3f}});
    driver.RunSeconds(0.2);
    EXPECT_EQ(pulses(), 0);
    driver.RunSeconds(0.1);
    EXPECT_EQ(pulses(), 2);
    EXPECT_EQ(device.lastFeedbackType(), 0) << "the selection tick";

    stack->TryTake(items[0], *destination);
    driver.RunSeconds(0.2);
    EXPECT_EQ(pulses(), 2);
    driver.RunSeconds(0.1);
    EXPECT_EQ(pulses(), 3);

    // The pile now holds the water and two towels that are still flying in.
    PutAll({{Towel, 0.2f}, {Towel, 0.2f}});
    stack->DropAll();
    // The 3 earlier ticks plus one for each of the 3 dropped items make 6.
    EXPECT_EQ(pulses(), 6) << "three drops buzz at once";
    EXPECT_EQ(stack->ItemsCount(), 0);
    driver.RunSeconds(0.3);
    // Dropping an item in flight does not cancel the tick of its put, so two more arrive.
    EXPECT_EQ(pulses(), 8) << "the two puts still land their ticks";
}

TEST_F(StackTest, DeactivatingTheCarrierFinishesFlightsAtOnce) {
    std::vector<Item*> items = PutAll({{Towel, 0.2f}, {Water, 0.3f}, {Towel, 0.2f}});
    // After two frames the items are in mid-flight, so deactivation catches both an incoming towel
    // and the outgoing water.
    driver.Step(2);
    engine::Handle<Item> leaving = stack->TryTake(items[1], *destination);
    owner->SetActive(false);
    driver.Step();
    EXPECT_FALSE(leaving) << "not left standing at the request";
    // With the water gone, the upper towel belongs right above the lower one, at 0.2.
    EXPECT_NEAR(Height(items[2]), 0.2f, 1e-5f) << "the pile is laid out in place";
    owner->SetActive(true);
    // Reactivation must not replay the finished flights or move the pile.
    driver.RunSeconds(0.5);
    EXPECT_NEAR(Height(items[2]), 0.2f, 1e-5f);
}

}  // namespace
}  // namespace hotel
