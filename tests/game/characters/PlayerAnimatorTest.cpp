/*
 * Drives a worker through scripted frames and checks how its animator turns movement, carried
 * items and payment into parameters, paying events and banknotes. The fixture sets short payment
 * timings, counts notes as they are created, and records each paying event in payingChanges in
 * order. Tests play the part of a buy zone by calling PayMoney before every frame, so paying time
 * is really a number of frames. The balance has to hold money first, because an empty one ends the
 * stream.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/ItemsId.h"
#include "game/economy/Balance.h"
#include "game/economy/Shop.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel {
namespace {

// Counts the banknotes that appear.
class BillCounter : public engine::Behaviour {
public:
    explicit BillCounter(int* count) : count_(count) {}

protected:
    // Counting on waking registers a note when it is created, not when its flight ends. The
    // counter belongs to the fixture, so it has to outlive the notes.
    void Awake() override { ++*count_; }

private:
    int* count_;
};

struct PlayerAnimatorTest : testing::WorkerScene {
    Balance* balance = nullptr;
    int bills = 0;
    std::vector<bool> payingChanges;
    engine::Transform* payPoint = nullptr;

    PlayerAnimatorTest() {
        playerAnimator->_moneyBillTemplate = &engine.templates().Register(
            "Banknote", [this](engine::GameObject& root) { root.AddComponent<BillCounter>(&bills); });
        playerAnimator->_moneySpawnStartPoint = model;
        playerAnimator->_startAnimationDelay = 0.5f;
        playerAnimator->_moneyBillSpawnInterval = 0.1f;
        playerAnimator->_oneBillMoveDuration = 0.3f;
        {
            // The hold lasts until the closing brace, so the components do not wake before their
            // fields are wired to each other.
            engine::Engine::ActivationHold hold(engine);
            engine::GameObject* money = engine.CreateGameObject("Money");
            balance = money->AddComponent<Balance>();
            Shop* shop = money->AddComponent<Shop>();
            shop->_balance = balance;
            player->_balance = balance;
            playerAnimator->SetShop(shop);
        }
        playerAnimator->PayingMoneyChanged.Add([this](bool on) { payingChanges.push_back(on); });
        payPoint = &engine.CreateGameObject("PayPoint")->transform();
        payPoint->SetPosition({3, 1, 0});
        // Balance restores its saved amount in a frame, so the money is earned only after some
        // frames have run.
        driver.RunSeconds(0.5);
        balance->Earn(100);
    }
    // The worker stops paying when the engine goes; the journal is gone by then.
    ~PlayerAnimatorTest() override { playerAnimator->PayingMoneyChanged.Clear(); }

    // What a buy zone does while the worker stands in it: asks to pay every frame.
    void PayFor(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off a product
        // that lands just below a whole number: 0.4 s gives 24 requests.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            playerAnimator->PayMoney(*payPoint);
            driver.Step();
        }
    }
    void Carry(int count) {
        // The result of giving is ignored, so a count beyond what the hands hold would pass
        // silently with fewer items.
        for (int i = 0; i < count; ++i) player->TryToGiveItem(MakeItem(std::string(ItemsId::Towel), 0.2f));
    }
};

TEST_F(PlayerAnimatorTest, TheRunningParameterIsCappedWhileCarrying) {
    HoldStick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Running"), 1.0f) << "a diagonal is longer than one but runs at one";
    EXPECT_FALSE(animator->GetBool("ItemsInHands"));
    Carry(1);
    driver.Step();
    // The stick is still held as before, so the drop from 1.0 to 0.8 comes from the item alone.
    EXPECT_FLOAT_EQ(animator->GetFloat("Running"), 0.8f);
    EXPECT_TRUE(animator->GetBool("ItemsInHands"));
    ReleaseStick();
    EXPECT_FLOAT_EQ(animator->GetFloat("Running"), 0.0f);
}

TEST_F(PlayerAnimatorTest, PayingEmptiesTheHandsAfterTheDelayThenSendsBanknotesUntilTheWorkerMoves) {
    Carry(2);
    const int pulsesBefore = pulses() + 2;  // the two puts' ticks still land
    // 0.4 s stays under the 0.5 s start delay. The pose parameter is already on, but the event and
    // the emptying of the hands wait for the delay.
    PayFor(0.4);
    EXPECT_TRUE(payingChanges.empty());
    EXPECT_EQ(stack->ItemsCount(), 2);
    EXPECT_TRUE(animator->GetBool("MoneyPay"));

    PayFor(0.2);
    EXPECT_EQ(payingChanges, std::vector<bool>{true});
    EXPECT_EQ(stack->ItemsCount(), 0) << "the hands are emptied when paying starts";
    PayFor(1.0);
    // Paying has lasted 0.4 + 0.2 + 1.0 = 1.6 s. Without the 0.5 s delay that leaves 1.1 s, or 11
    // notes at 0.1 s each.
    EXPECT_NEAR(bills, 11, 1) << "one banknote every 0.1 s";
    // The extra 2 are the ticks of the two dropped towels. The 5 is a cautious floor, since notes
    // from the last 0.3 s are still flying.
    EXPECT_GT(pulses(), pulsesBefore + 2 + 5) << "each banknote ticks when it arrives";
    EXPECT_NEAR(model->forward().x, 1.0f, 1e-3f) << "the worker faces the pay point";

    // A buy zone stops asking while the worker walks.
    HoldStick(0, 1);
    driver.RunSeconds(0.2);
    // StopPayMoney is not called here, so the false comes from the worker's own movement.
    EXPECT_EQ(payingChanges, (std::vector<bool>{true, false}));
    EXPECT_FALSE(animator->GetBool("MoneyPay"));
    const int billsWhenStopped = bills;
    driver.RunSeconds(0.5);
    EXPECT_EQ(bills, billsWhenStopped) << "no banknotes while walking";
}

TEST_F(PlayerAnimatorTest, RunningOutOfMoneyEndsPayingQuietlyUntilItIsStopped) {
    PayFor(0.7);
    ASSERT_EQ(payingChanges, std::vector<bool>{true});
    // This takes the whole balance, which is what ends the running stream.
    balance->Spend(100);
    driver.RunSeconds(0.5);
    const int billsAtEnd = bills;
    EXPECT_EQ(payingChanges, std::vector<bool>{true}) << "no stop is announced";
    balance->Earn(100);
    PayFor(1.0);
    EXPECT_EQ(bills, billsAtEnd) << "the ended routine is not restarted";
    EXPECT_EQ(payingChanges, std::vector<bool>{true});

    // Stopping clears the ended state and announces the false that was held back. The next payment
    // then waits out the full delay again, and 0.7 s leaves about 0.2 s for notes.
    playerAnimator->StopPayMoney();
    EXPECT_EQ(payingChanges, (std::vector<bool>{true, false}));
    PayFor(0.7);
    EXPECT_EQ(payingChanges, (std::vector<bool>{true, false, true}));
    EXPECT_GT(bills, billsAtEnd);
}

TEST_F(PlayerAnimatorTest, LeavingDuringTheDelayKeepsTheItemsAndStartsNothing) {
    Carry(2);
    PayFor(0.3);
    playerAnimator->StopPayMoney();
    driver.RunSeconds(1.0);
    // A stop is announced even though no start was, so listeners must accept a false without a
    // true before it.
    EXPECT_EQ(payingChanges, std::vector<bool>{false});
    EXPECT_EQ(stack->ItemsCount(), 2);
    EXPECT_EQ(bills, 0);
}

TEST_F(PlayerAnimatorTest, StoppingAndPayingAgainAtOnceRunsOneBanknoteStream) {
    PayFor(1.0);
    playerAnimator->StopPayMoney();
    const int billsBefore = bills;
    PayFor(1.5);
    // One new stream spends 0.5 s of the 1.5 s on its delay and sends 10 notes in the remaining
    // 1.0 s.
    EXPECT_NEAR(bills - billsBefore, 10, 1) << "a second stream would double the banknotes";
}

TEST_F(PlayerAnimatorTest, PayingResumesAfterTheWorkerWasDeactivated) {
    PayFor(0.7);
    worker->SetActive(false);
    // Deactivation announces the stop at once, with no frame in between.
    EXPECT_EQ(payingChanges, (std::vector<bool>{true, false}));
    worker->SetActive(true);
    const int billsBefore = bills;
    PayFor(0.8);
    EXPECT_EQ(payingChanges, (std::vector<bool>{true, false, true}));
    EXPECT_GT(bills, billsBefore);
}

}  // namespace
}  // namespace hotel
