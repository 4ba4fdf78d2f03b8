/*
 * Checks how an upgrade model moves through levels and milestones, derives its price and value
 * from curve formulas, and carries its level over a restart. The tests get models from an
 * UpgradesController built on a SaveStore, and the store sits on a memory backend held by the
 * fixture. Because that backend outlives the store, dropping the controller and replacing the
 * store acts out closing and reopening the game. The controller has to go before Relaunch, as it
 * was built on the store that Relaunch destroys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "framework/balance/UpgradesController.h"

namespace {

using OrvexCore::Game::Balance::GameBalanceFormula;
using OrvexCore::Game::Balance::GameBalancePropertyConfig;
using OrvexCore::Game::Balance::UpgradePropertyDataConfig;
using OrvexCore::Game::Controllers::UpgradesController;
using OrvexCore::Game::Models::UpgradePropertyModel;

// Price doubles per level and value grows by 0.5: level 1 costs 100 with value 3, level 3 costs
// 400 with value 4. A maxLevel of 0 means there is no maximum. With milestones on, the milestone
// curve has step 0, so its count stays at 2 whatever the level.
UpgradePropertyDataConfig SpeedProperty(int maxLevel = 0, bool milestones = false) {
    UpgradePropertyDataConfig config;
    config.id = "Speed";
    config.maxLevel = maxLevel;
    config.priceConfig.formula = GameBalanceFormula::Exponent;
    config.priceConfig.start = 100;
    config.priceConfig.step = 2;
    config.valueConfig.formula = GameBalanceFormula::Plus;
    config.valueConfig.start = 3;
    config.valueConfig.step = 0.5;
    if (milestones) {
        GameBalancePropertyConfig perLevel;
        perLevel.formula = GameBalanceFormula::Plus;
        perLevel.start = 2;
        perLevel.step = 0;
        config.milestoneConfig = perLevel;
    }
    return config;
}

class UpgradePropertyModelTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();
    std::unique_ptr<engine::SaveStore> store = std::make_unique<engine::SaveStore>(backend, "save");

    void Relaunch() {
        // The reset comes first so that the old store is gone before the new one opens the same
        // backend; assignment alone would build the new store while the old one still lived.
        store.reset();
        store = std::make_unique<engine::SaveStore>(backend, "save");
    }
};

TEST_F(UpgradePropertyModelTest, LevelsRiseToTheMaximumAndPersist) {
    {
        UpgradesController upgrades(*store);
        auto& speed = upgrades.GetModel(SpeedProperty(3));
        EXPECT_EQ(&upgrades.GetModel(SpeedProperty(3)), &speed) << "one model per id";
        std::vector<unsigned> codes;
        speed.onChange.On([&](unsigned code) { codes.push_back(code); });
        EXPECT_EQ(speed.level(), 1);
        EXPECT_DOUBLE_EQ(speed.price(), 100);
        EXPECT_DOUBLE_EQ(speed.nextValueDelta(), 0.5);
        EXPECT_TRUE(speed.TryUpgrade());
        EXPECT_TRUE(speed.TryUpgrade());
        // A successful upgrade reports code 2 and then code 1, so two upgrades give the pair
        // twice.
        EXPECT_EQ(codes, (std::vector<unsigned>{2, 1, 2, 1}));
        EXPECT_TRUE(speed.isMaxLevel());
        EXPECT_DOUBLE_EQ(speed.price(), 400);
        EXPECT_DOUBLE_EQ(speed.nextValue(), speed.value()) << "no next level at the maximum";

        engine::LogCapture capture;
        EXPECT_FALSE(speed.TryUpgrade());
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Reached max level for Speed."));
        EXPECT_EQ(speed.level(), 3);
    }
    Relaunch();
    UpgradesController upgrades(*store);
    EXPECT_EQ(upgrades.GetModel(SpeedProperty(3)).level(), 3);
    EXPECT_DOUBLE_EQ(upgrades.GetModel(SpeedProperty(3)).value(), 4);
}

TEST_F(UpgradePropertyModelTest, WithoutAMaximumLevelsNeverEnd) {
    UpgradesController upgrades(*store);
    auto& speed = upgrades.GetModel(SpeedProperty(0));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(speed.TryUpgrade());
    EXPECT_FALSE(speed.isMaxLevel());
    EXPECT_EQ(speed.level(), 31);
}

TEST_F(UpgradePropertyModelTest, MilestonesComeBeforeEachLevel) {
    UpgradesController upgrades(*store);
    auto& speed = upgrades.GetModel(SpeedProperty(0, true));
    EXPECT_EQ(speed.maxMilestone(), 2);
    std::vector<std::pair<int, int>> steps;
    std::vector<double> prices;
    for (int i = 0; i < 3; ++i) {
        speed.TryUpgrade();
        steps.emplace_back(speed.level(), speed.milestone());
        prices.push_back(speed.price());
    }
    // The first two calls use up milestones 1 and 2 while the level stays at 1; the third raises
    // the level and sets the milestone back to 0.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(prices, (std::vector<double>{100, 100, 200})) << "only the level step changes the price";
}

TEST_F(UpgradePropertyModelTest, LockingReportsOnlyChanges) {
    UpgradesController upgrades(*store);
    auto& speed = upgrades.GetModel(SpeedProperty());
    int locks = 0;
    // Locking and unlocking both report Locked, so the expected count is 2: the repeated
    // SetLocked(true) adds nothing.
    speed.onChange.On([&](unsigned code) { locks += code == UpgradePropertyModel::Locked; });
    speed.SetLocked(true);
    speed.SetLocked(true);
    speed.SetLocked(false);
    EXPECT_EQ(locks, 2);
}

TEST_F(UpgradePropertyModelTest, ASavedLevelOutsideTheCurveIsClampedAndLogged) {
    {
        UpgradesController upgrades(*store);
        auto& speed = upgrades.GetModel(SpeedProperty(0));
        // Seven upgrades from level 1 save level 8, above the maximum of 5 used after the
        // relaunch. The clamped level 5 then costs 100 * 2^4 = 1600.
        for (int i = 0; i < 7; ++i) speed.TryUpgrade();
    }
    Relaunch();
    // The capture has to be in place before the model reads its saved level, or the clamping error
    // would be missed.
    engine::LogCapture capture;
    UpgradesController upgrades(*store);
    auto& speed = upgrades.GetModel(SpeedProperty(5));
    EXPECT_EQ(speed.level(), 5);
    EXPECT_DOUBLE_EQ(speed.price(), 1600);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Upgrade 'Speed' was saved at level 8"));
}

}  // namespace
