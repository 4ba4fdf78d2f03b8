/*
 * Checks how a money pile is laid out, filled and emptied. The slot tests cover the order and
 * spacing of positions by themselves; the pile tests then add money, move the worker on and off
 * the trigger, and compare bills, payments, labels and the balance. Time matters throughout: bills
 * appear a spawn delay apart and are handed over a give delay apart, so the waits are chosen to
 * fall between two such steps.
 */
#include <vector>

#include "engine/scene/Handle.h"
#include "game/economy/MoneySlot.h"
#include "game/economy/MoneyStack.h"
#include "tests/game/economy/MoneyScene.h"

namespace hotel {
namespace {

TEST(MoneySlotTest, PilesFillRowsThenRowsThenLayersAndEmptyInReverse) {
    // Slots read as x, y, z with y the layer: two bills along x, then three rows along z, then one
    // layer up, so (1, 0, 2) is followed by (0, 1, 0).
    const std::vector<MoneySlot> order = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1},
                                          {0, 0, 2}, {1, 0, 2}, {0, 1, 0}, {1, 1, 0}};
    MoneySlot slot;
    // Stops one short of the end, which leaves the slot on the last entry, (1, 1, 0), where the
    // way back begins.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        EXPECT_EQ(slot, order[i]) << "fill step " << i;
        slot = slot.Next(2, 3);
    }
    for (size_t i = order.size() - 1; i > 0; --i) {
        EXPECT_EQ(slot, order[i]) << "empty step " << i;
        slot = slot.Previous(2, 3);
    }
    EXPECT_EQ(slot, MoneySlot{});
}

TEST(MoneySlotTest, SlotPositionsStepByTheBillBoxAndItsCentre) {
    // Each axis steps by size plus centre: 1 x (1.0 + 0.1) = 1.1, 2 x (0.1 + 0.1) = 0.4 and 3 x
    // (0.5 + 0.1) = 1.8.
    const engine::Vector3 p = MoneySlot{1, 2, 3}.Position({1.0f, 0.1f, 0.5f}, {0.1f, 0.1f, 0.1f});
    EXPECT_FLOAT_EQ(p.x, 1.1f);
    EXPECT_FLOAT_EQ(p.y, 0.4f);
    EXPECT_FLOAT_EQ(p.z, 1.8f);
}

// A pile at the origin with a 3 x 1 x 3 trigger, made of 5-unit bills, two per row and three rows a layer.
struct MoneyStackTest : testing::MoneyScene {
    MoneyStack* pile = nullptr;

    MoneyStackTest() {
        engine::GameObject* go = engine.CreateGameObject("Pile");
        go->AddComponent<engine::BoxCollider>(engine::Vector3(3, 1, 3))->SetIsTrigger(true);
        pile = go->AddComponent<MoneyStack>();
        pile->_moneyNodeTemplate = &BillTemplate(5.0f);
        pile->_stackSize = {2, 3};
        pile->_moneyGiveDelay = 0.25f;
        pile->_moneySpawnDelay = 0.0f;
        pile->_startPoint = &engine.CreateGameObject("Start", &go->transform())->transform();
        // The pile is made by the engine, so it is injected by hand, after its settings are in
        // place.
        container->Inject(*pile);
        driver.Step();
    }

    // Adds `amount` and steps until its bills have appeared (one a frame without a spawn delay).
    void Fill(float amount) {
        pile->Add(amount);
        // One frame per 5-unit bill and one to spare: 35 gives 8 steps for 7 bills.
        driver.Step(static_cast<int>(amount / 5) + 1);
    }
    // Steps until the worker's collider has entered or left the pile's trigger.
    void Enter() {
        MoveWorker({0, 0, 0});
        // Stops in the frame the pile notices the worker, so a test can check what was paid on
        // entry. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(driver.RunUntil([&] { return pile->PlayerInside(); }, 5));
    }
    void Leave() {
        MoveWorker({50, 0, 0});
        ASSERT_TRUE(driver.RunUntil([&] { return !pile->PlayerInside(); }, 5));
    }
};

TEST_F(MoneyStackTest, AddingMakesWholeBillsASpawnDelayApart) {
    pile->_moneySpawnDelay = 0.5f;
    pile->Add(4.0f);
    driver.RunSeconds(1.0);
    EXPECT_EQ(pile->MoneyCount(), 0) << "less than one bill adds nothing";
    pile->Add(10.0f);
    EXPECT_EQ(pile->MoneyCount(), 1) << "the first bill appears at once";
    // 0.45 s is just before the 0.5 s spawn delay, and the next 0.1 s go just past it.
    driver.RunSeconds(0.45);
    EXPECT_EQ(pile->MoneyCount(), 1);
    driver.RunSeconds(0.1);
    EXPECT_EQ(pile->MoneyCount(), 2);
    pile->Add(17.0f);
    // A negative amount neither adds nor removes bills: 2 + 3 from the 17 makes 5.
    pile->Add(-20.0f);
    driver.RunSeconds(2.0);
    EXPECT_EQ(pile->MoneyCount(), 5) << "17 makes three bills; the remainder is dropped";
}

TEST_F(MoneyStackTest, BillsLieOnTheirSlotsAndATakenSlotIsFilledAgain) {
    Fill(35.0f);
    ASSERT_EQ(pile->MoneyCount(), 7);
    const engine::Vector3 size{1.0f, 0.1f, 0.5f}, center{0.1f, 0.1f, 0.1f};
    MoneySlot slot;
    for (const auto& bill : pile->MoneyModels()) {
        const engine::Vector3 p = bill->transform().localPosition();
        const engine::Vector3 expected = slot.Position(size, center);
        EXPECT_FLOAT_EQ(p.x, expected.x);
        EXPECT_FLOAT_EQ(p.y, expected.y);
        EXPECT_FLOAT_EQ(p.z, expected.z);
        slot = slot.Next(2, 3);
    }
    // So long that the visit takes only the bill given on entry, leaving 6 of 7.
    pile->_moneyGiveDelay = 10.0f;
    Enter();
    Leave();
    EXPECT_EQ(pile->MoneyCount(), 6);
    Fill(5.0f);
    const engine::Vector3 p = pile->MoneyModels().back()->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 0.2f) << "back on slot (0, 1, 0)";
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    // The current index is the next slot to fill, one past the bill just placed.
    EXPECT_EQ(pile->CurrentIndexes(), (MoneySlot{1, 1, 0}));
}

TEST_F(MoneyStackTest, AVisitTakesTheNewestBillAtOnceThenOneADelayAndShowsOneTotal) {
    Fill(15.0f);
    // Taken before the visit, because the pile hands this bill over on entry.
    const engine::Handle<MoneyNode> newest = pile->MoneyModels().back();
    Enter();
    EXPECT_EQ(earned, std::vector<float>{5.0f}) << "the first bill is paid in the entry frame";
    EXPECT_TRUE(newest && newest->IsClaimed()) << "the newest bill goes first";
    EXPECT_EQ(balance->Amount(), 5.0f);
    // Bills are due at 0, 0.25 and 0.5 s. The waits reach 0.2, 0.3 and 0.6 s, and the last goes
    // past 0.75 s, when the give step finds the pile empty and shows the total.
    driver.RunSeconds(0.2);
    EXPECT_EQ(earned.size(), 1u);
    driver.RunSeconds(0.1);
    EXPECT_EQ(earned.size(), 2u);
    driver.RunSeconds(0.3);
    EXPECT_EQ(earned.size(), 3u);
    EXPECT_EQ(LabelCount(), 0) << "the label waits for the next give step to find the pile empty";
    driver.RunSeconds(0.25);
    ASSERT_EQ(LabelCount(), 1);
    EXPECT_EQ(LastLabel(), "+15");
    EXPECT_EQ(balance->Amount(), 15.0f);
    EXPECT_EQ(SavedBalance(), 15.0f);
    EXPECT_EQ(pile->CurrentIndexes(), MoneySlot{});
    Leave();
    EXPECT_EQ(LabelCount(), 1) << "stepping off an emptied pile shows nothing more";
}

TEST_F(MoneyStackTest, SteppingOffShowsTheVisitTotalAndComingBackStartsANewOne) {
    Fill(25.0f);
    Enter();
    // Covers the entry bill and the steps at 0.25 and 0.5 s: three bills, 15 in total.
    driver.RunSeconds(0.55);
    ASSERT_EQ(earned.size(), 3u);
    Leave();
    ASSERT_EQ(LabelCount(), 1);
    EXPECT_EQ(LastLabel(), "+15");
    driver.RunSeconds(1.0);
    EXPECT_EQ(earned.size(), 3u) << "nothing is given while the worker is away";
    Enter();
    // The two bills left go at 0 and 0.25 s; the step at 0.5 s finds the pile empty and shows +10.
    driver.RunSeconds(0.55);
    EXPECT_EQ(earned.size(), 5u);
    EXPECT_EQ(LastLabel(), "+10");
    // The worker has not left, so the pile has to go on giving after its total was shown, and the
    // new bill gets a total of its own.
    pile->Add(5.0f);
    driver.RunSeconds(0.5);
    EXPECT_EQ(earned.size(), 6u) << "money that arrives during the visit is collected too";
    EXPECT_EQ(LastLabel(), "+5");
    EXPECT_EQ(balance->Amount(), 30.0f);
}

TEST_F(MoneyStackTest, AWorkerTeleportedOffThePileIsPaidNoMore) {
    Fill(60.0f);
    Enter();
    // Two of the 12 bills are paid by now, which leaves the 10 counted below.
    driver.RunSeconds(0.3);
    ASSERT_EQ(earned.size(), 2u);
    TeleportWorker({50, 0, 0});
    driver.Step();
    EXPECT_FALSE(pile->PlayerInside());
    ASSERT_EQ(LabelCount(), 1) << "the visit ended with its total";
    EXPECT_EQ(LastLabel(), "+10");
    driver.RunSeconds(2.0);
    EXPECT_EQ(earned.size(), 2u);
    EXPECT_EQ(pile->MoneyCount(), 10);

    TeleportWorker({0, 0, 0});
    driver.Step(2);
    EXPECT_TRUE(pile->PlayerInside()) << "teleported back on, a new visit starts";
    EXPECT_EQ(earned.size(), 3u);
}

TEST_F(MoneyStackTest, AClaimedBillFliesToWhereTheWorkerIsNowAndPaysOnce) {
    engine::GameObject* billObject = container->Instantiate(BillTemplate(5.0f));
    const engine::Handle<MoneyNode> bill = billObject->GetComponent<MoneyNode>();
    MoveWorker({3, 0, 0});
    driver.Step();
    bill->Claim(*player);
    bill->Claim(*player);
    EXPECT_EQ(earned, std::vector<float>{5.0f}) << "paid once, at the claim";
    // Starts at one frame because the first comparison comes after a step.
    float t = engine.time().deltaTime();
    for (int frame = 0; frame < 12; ++frame) {
        // The worker keeps moving, so a flight aimed at the place of the claim would drift off the
        // expected line.
        MoveWorker(player->transform().position() + engine::Vector3(0.5f, 0, 0));
        driver.Step();
        const engine::Vector3 target = moneyPoint->position();
        // From the origin the bill covers t / 0.3 of the way to the money point's present
        // position, 0.3 s being the flight time.
        EXPECT_NEAR(bill->transform().position().x, target.x * t / 0.3f, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(bill->transform().position().y, target.y * t / 0.3f, 1e-3f);
        t += engine.time().deltaTime();
    }
    EXPECT_LT(bill->transform().localScale().x, 1.0f);
    EXPECT_EQ(Selections(), 0);
    driver.RunSeconds(0.12);
    // The handle turns false once the bill is destroyed, so it can be tested here where a plain
    // pointer could not.
    EXPECT_FALSE(bill) << "gone a flight time after the claim";
    EXPECT_EQ(Selections(), 1) << "one tick when it arrives";
}

}  // namespace
}  // namespace hotel
