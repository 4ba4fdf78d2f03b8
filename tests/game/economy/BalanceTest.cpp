/*
 * Checks the player's money from the save file to the label on screen. Amounts are rounded up to
 * whole numbers, kept between zero and the largest float, saved on each accepted change and then
 * announced to listeners. The shop buys through the same balance, earn signals feed it once it has
 * started, and the view shows it while enabled. Tests that need a stored amount must write it
 * before the first frame, because that is when the balance reads it.
 */
#include <cmath>
#include <limits>

#include "engine/events/Log.h"
#include "engine/ui/Text.h"
#include "game/core/PlaceSave.h"
#include "game/economy/BalanceView.h"
#include "game/places/IBuyable.h"
#include "tests/game/economy/MoneyScene.h"

namespace hotel {
namespace {

// A purchase that only counts how often it was bought, so a test can tell a refused sale from a
// completed one.
struct Sale : IBuyable {
    explicit Sale(float price) : price(price) {}
    float Price() const override { return price; }
    void Buy() override { ++bought; }
    float price;
    int bought = 0;
};

struct BalanceTest : testing::MoneyScene {
    int changes = 0;

    // Starts the balance from `stored` in the save file and counts its notifications from then on.
    void StartWith(float stored) {
        engine.saves().Save<float>(std::string(SaveId::Balance), stored);
        // The balance reads the save file in this frame. Subscribing afterwards keeps the
        // notification of the start itself out of the count.
        driver.Step();
        balance->Changed.Add([this] { ++changes; });
    }
};

TEST_F(BalanceTest, StartRestoresTheSavedAmountRoundedUpWithoutSaving) {
    engine.saves().Save<float>(std::string(SaveId::Balance), 10.2f);
    balance->Changed.Add([this] { ++changes; });
    driver.Step();
    // 10.2 is rounded up to 11 in memory, while the file keeps 10.2 until the next real change.
    EXPECT_EQ(balance->Amount(), 11.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SavedBalance(), 10.2f) << "starting saves nothing";
}

TEST_F(BalanceTest, AnUnusableSavedAmountStartsFromZeroWithALoggedError) {
    engine::LogCapture log;
    StartWith(-3.0f);
    EXPECT_EQ(balance->Amount(), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BalanceAmountSaveId"));
}

TEST_F(BalanceTest, AnInfiniteSavedAmountIsRejectedWhereItIsReadNamingFileAndKey) {
    engine::LogCapture log;
    StartWith(std::numeric_limits<float>::infinity());
    EXPECT_EQ(balance->Amount(), 0.0f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Save file 'SaveFile.json': the value under key 'BalanceAmountSaveId' is unusable"));
}

TEST_F(BalanceTest, EveryChangeIsRoundedUpClampedSavedAndNotified) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Negative, NaN and infinite amounts are ignored without a notification. 11 + 0.5 rounds up to
    // 12 and 5 - 2.5 to 3, while 20 - 30 stops at 0. Adding 1e38 to the largest float would
    // overflow, so it stays at that value but still counts as a change.
    struct Case {
        float start;
        bool earn;
        float amount;
        float expected;
        bool changed;
    } cases[] = {
        {11, true, 0.5f, 12, true},
        {20, false, 30, 0, true},
        {5, false, 2.5f, 3, true},
        {0, true, 3, 3, true},
        {20, true, -5, 20, false},
        {20, false, -5, 20, false},
        {20, true, nan, 20, false},
        {20, false, nan, 20, false},
        {20, true, inf, 20, false},
        {std::numeric_limits<float>::max(), true, 1e38f, std::numeric_limits<float>::max(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.earn ? "earn " : "spend ") << c.amount << " from " << c.start);
        // Spending the largest float empties any balance, because the result stops at zero.
        // Earning then sets the starting amount and also saves it.
        balance->Spend(std::numeric_limits<float>::max());
        balance->Earn(c.start);
        changes = 0;
        balance->Changed.Add([this] { ++changes; });
        if (c.earn) {
            balance->Earn(c.amount);
        } else {
            balance->Spend(c.amount);
        }
        EXPECT_EQ(balance->Amount(), c.expected);
        EXPECT_EQ(SavedBalance(), c.expected);
        EXPECT_EQ(changes, c.changed ? 1 : 0);
        // Without this the next case would add a second listener and count each change twice.
        balance->Changed.Clear();
    }
}

TEST_F(BalanceTest, EarnMoneySignalsReachTheBalanceOnceItStarted) {
    hub->Get<Signals::EarnMoney>().Dispatch(5.0f);
    // The signal sent before the start is neither heard nor stored for later.
    EXPECT_EQ(balance->Amount(), 0.0f) << "not started yet";
    StartWith(0.0f);
    hub->Get<Signals::EarnMoney>().Dispatch(5.0f);
    hub->Get<Signals::EarnMoney>().Dispatch(2.5f);
    // 5 + 2.5 = 7.5 is rounded up to 8.
    EXPECT_EQ(balance->Amount(), 8.0f);
    EXPECT_EQ(changes, 2);
}

TEST_F(BalanceTest, EarnAnimationWritesTheRoundedAmountAndGoesAway) {
    StartWith(0.0f);
    balance->ShowEarnAnimation(14.2f);
    ASSERT_EQ(LabelCount(), 1);
    // The label rounds up like the balance does, so 14.2 shows as 15.
    EXPECT_EQ(LastLabel(), "+15");
    // The label is still there after 0.8 s and gone by 0.95 s.
    driver.RunSeconds(0.8);
    EXPECT_EQ(LabelCount(), 1);
    driver.RunSeconds(0.15);
    EXPECT_EQ(LabelCount(), 0);
}

TEST_F(BalanceTest, ShopBuysAtOnceOnlyWhatTheBalanceCovers) {
    // A price equal to the balance is covered, and 100 - 40.5 = 59.5 leaves 60. A negative price
    // buys without adding money, and a NaN price is refused.
    struct Case {
        float balance;
        float price;
        bool bought;
        float left;
    } cases[] = {
        {100, 100, true, 0}, {100, 40.5f, true, 60}, {99, 100, false, 99},
        {10, -5, true, 10},  {10, 0, true, 10},      {10, std::numeric_limits<float>::quiet_NaN(), false, 10},
    };
    StartWith(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "price " << c.price << " with " << c.balance);
        balance->Spend(std::numeric_limits<float>::max());
        balance->Earn(c.balance);
        changes = 0;
        Sale sale(c.price);
        EXPECT_EQ(shop->CanBuy(sale), c.bought);
        EXPECT_EQ(shop->Buy(sale), c.bought);
        EXPECT_EQ(sale.bought, c.bought ? 1 : 0);
        EXPECT_EQ(balance->Amount(), c.left);
        EXPECT_EQ(SavedBalance(), c.left);
        // A price of 0 still announces a change, while a negative price sells without one, because
        // spending a negative amount is ignored.
        EXPECT_EQ(changes, c.bought && c.price >= 0 ? 1 : 0);
    }
}

TEST_F(BalanceTest, ShopReadsWhetherAPlaceIsBoughtFromTheSaveFile) {
    // A place without a record counts as not bought.
    EXPECT_FALSE(shop->IsBought("Room1"));
    engine.saves().Save("Room1", PlaceSave{true, 0});
    // Progress on its own does not make a place bought.
    engine.saves().Save("Room2", PlaceSave{false, 40});
    EXPECT_TRUE(shop->IsBought("Room1"));
    EXPECT_FALSE(Shop::IsBought(engine.saves(), "Room2"));
}

TEST_F(BalanceTest, BalanceViewShowsTheWholeAmountAndFollowsChanges) {
    auto* text = engine.CreateGameObject("Label")->AddComponent<engine::Text>();
    engine::GameObject* viewObject = engine.CreateGameObject("BalanceView");
    // The object stays inactive while the view is wired, and the balance starts before the view is
    // first enabled.
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<BalanceView>();
    view->_balance = balance;
    view->_text = text;
    StartWith(41.5f);
    viewObject->SetActive(true);
    EXPECT_EQ(text->text(), "42") << "a view enabled late shows the balance at once";
    balance->Earn(1000000);
    // Large amounts are written as plain digits, without an exponent or separators.
    EXPECT_EQ(text->text(), "1000042");
    viewObject->SetActive(false);
    balance->Spend(42);
    EXPECT_EQ(text->text(), "1000042") << "a disabled view stops listening";
}

}  // namespace
}  // namespace hotel
