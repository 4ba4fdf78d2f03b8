/*
 * Tests of the soft currency balance: earning, spending, collecting within a level, and loading
 * from a save. The fixture keeps a memory backend that outlives the stores opened over it, so
 * reopening a store acts as a restart of the game. A model reads its balance when it is
 * constructed, which is why the tests write broken values and start capturing the log before that
 * point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "framework/currency/PlayerSoftCurrencyCollectModel.h"

namespace {

using namespace OrvexCore::Game;
using Model = Models::SoftCurrencyCollectModel;

class SoftCurrency : public ::testing::Test {
protected:
    // A fresh store over what was written so far, as after a restart.
    engine::SaveStore& Reopen() {
        // Pending writes have to reach the backend before the new store reads it. Replacing the
        // store destroys the old one, so references returned by earlier calls are no longer valid.
        if (store) store->FlushPending();
        store = std::make_unique<engine::SaveStore>(backend, "save");
        return *store;
    }
    Settings::GameCoreSettings::SoftCurrency Settings(int start, bool split) {
        Settings::GameCoreSettings::SoftCurrency s;
        s.startAmount.SetCommonValue(start);
        s.splitEarnedAndCollected = split;
        return s;
    }

    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();
    std::unique_ptr<engine::SaveStore> store;
};

TEST_F(SoftCurrency, EarnedCurrencyPersistsAndSpendingNeverGoesBelowZero) {
    auto settings = Settings(10, false);
    {
        // The inner scope ends this model before Reopen replaces the store it was built on.
        Models::PlayerSoftCurrencyCollectModel model(Reopen(), settings);
        EXPECT_EQ(model.earned(), 10) << "a new player starts with the start amount";
        std::vector<unsigned> codes;
        std::vector<double> used;
        model.onChange.On([&](unsigned code) { codes.push_back(code); });
        model.onUse.On([&](double amount) { used.push_back(amount); });
        // Asks for 15 with only 10 there: the balance stops at 0 and onUse reports 10.
        model.Use(15);
        EXPECT_EQ(model.earned(), 0);
        EXPECT_EQ(used, std::vector<double>{10}) << "only what was really taken";
        model.Earn(7);
        // Split mode is off, so this goes to the earned balance: 0 + 7 + 5 = 12. Passing false
        // keeps the change signal back, which is why three calls leave only two codes.
        model.Collect(5, false);
        EXPECT_EQ(model.earned(), 12) << "without split mode collecting is earning";
        EXPECT_EQ(codes, (std::vector<unsigned>{0, Model::EarnCode}));
    }
    Models::PlayerSoftCurrencyCollectModel restarted(Reopen(), settings);
    // The saved 12 wins over the start amount of 10, which applies only when nothing is saved.
    EXPECT_EQ(restarted.earned(), 12);
}

TEST_F(SoftCurrency, SplitModeKeepsTheLevelsTakeApartWithItsMultiplier) {
    auto settings = Settings(3, true);
    Models::PlayerSoftCurrencyCollectModel model(Reopen(), settings);
    model.Collect(5);
    model.Collect(5);
    EXPECT_EQ(model.collected(), 10);
    EXPECT_EQ(model.collectedDuringLevel(), 10);
    EXPECT_EQ(model.earned(), 3);
    // Collecting leaves the earned 3 alone; the total adds both parts, 3 + 10.
    EXPECT_EQ(model.total(), 13);
    model.SetMultiplier(1.5f);
    // The multiplier applies to the level's take alone: 10 * 1.5 = 15.
    EXPECT_EQ(model.collectedDuringLevelWithMultiplier(), 15);
    model.SetMultiplier(1.25f);
    EXPECT_EQ(model.collectedDuringLevelWithMultiplier(), 12) << "12.5 goes to the even 12";
    engine::LogCapture log;
    // A multiplier below 1 is refused with an error and the previous 1.25 stays in force.
    model.SetMultiplier(0.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Multiplier can't be less 1."));
    EXPECT_EQ(model.multiplier(), 1.25f);
}

TEST_F(SoftCurrency, ABrokenSavedBalanceIsLoggedAndASafeValueUsed) {
    struct Case {
        const char* what;
        // Writes straight to the store under the model's key, bypassing the model's own checks.
        std::function<void(engine::SaveStore&)> write;
        double expected;
    };
    const std::vector<Case> cases = {
        {"negative", [](engine::SaveStore& s) { s.Save("SoftCurrencyAmount", -40.0); }, 0.0},
        {"a text", [](engine::SaveStore& s) { s.Save("SoftCurrencyAmount", std::string("lots")); }, 25.0},
        {"infinite",
         [](engine::SaveStore& s) { s.Save("SoftCurrencyAmount", std::numeric_limits<double>::infinity()); },
         25.0},
    };
    auto settings = Settings(25, false);
    for (const auto& c : cases) {
        // A new backend for each case, so no value of the previous case can be read.
        backend = std::make_shared<engine::MemorySaveBackend>();
        store.reset();
        engine::SaveStore& first = Reopen();
        c.write(first);
        first.Save("OtherKey", 5);
        engine::LogCapture log;
        Models::PlayerSoftCurrencyCollectModel model(Reopen(), settings);
        // A negative number is raised to 0, while a text or an infinity cannot be used at all and
        // gives the start amount, 25.
        EXPECT_EQ(model.earned(), c.expected) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SoftCurrencyAmount")) << c.what;
        EXPECT_EQ(store->Load("OtherKey", 0), 5) << c.what << ": nothing else is lost";
        // The model stays usable after the repair: 0 becomes 1, and 25 becomes 26.
        model.Earn(1);
        EXPECT_EQ(model.earned(), c.expected + 1) << c.what;
    }
}

TEST_F(SoftCurrency, AnAmountThatIsNotANumberChangesNothing) {
    auto settings = Settings(8, false);
    Models::PlayerSoftCurrencyCollectModel model(Reopen(), settings);
    engine::LogCapture log;
    // Every ordered comparison with NaN is false, so a plain range check would not catch it, and
    // once added it would make the balance NaN for good.
    model.Earn(std::nan(""));
    model.Use(std::nan(""));
    EXPECT_EQ(model.earned(), 8);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a number"));
}

}  // namespace
