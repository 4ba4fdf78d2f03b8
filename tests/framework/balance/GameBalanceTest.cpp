/*
 * Checks the formulas that give a price or value per upgrade level, from single curves to a
 * printed table. A curve has a start, a step, a formula and a rounding rule; the tests build it in
 * code with Curve or read it from JSON, then compare its value at given levels. Data that makes no
 * usable curve is checked for what it logs, throws or falls back to.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/events/Log.h"
#include "framework/balance/BalanceTable.h"
#include "framework/balance/GameBalancePropertyConfig.h"
#include "framework/balance/GameBalanceValueCalculator.h"
#include "framework/settings/SettingsReader.h"
#include "framework/tools/UpgradeFormulas.h"

namespace {

using OrvexCore::Game::Balance::GameBalanceFormula;
using OrvexCore::Game::Balance::GameBalancePropertyConfig;
using OrvexCore::Game::Balance::GameBalanceValueCalculator;
using Round = GameBalancePropertyConfig::Round;
using OrvexCore::Tools::UpgradeFormulas;

GameBalancePropertyConfig Curve(GameBalanceFormula formula, double start, double step,
                                Round round = Round::None) {
    GameBalancePropertyConfig config;
    config.formula = formula;
    config.start = start;
    config.step = step;
    config.round = round;
    return config;
}

struct LevelCase {
    GameBalanceFormula formula;
    double start, step;
    Round round;
    int level;
    double expected;
};

TEST(GameBalanceTest, CurvesGiveTheirValuePerLevel) {
    // The start is the value at level 1 and level 0 gives 0, so level n applies the step n - 1
    // times: 10 + 2 * 5 = 20 at level 3, 10 - 3 * 2 = 4 at level 4. Rules with several units use a
    // coarser one for larger values: 740 goes to 750 in fifties, 12345 to 10000 in five-thousands.
    // A tie goes to the even multiple, so 62.5 gives 60 and 67.5 gives 70.
    const LevelCase cases[] = {
        {GameBalanceFormula::Plus, 10, 5, Round::None, 0, 0},
        {GameBalanceFormula::Plus, 10, 5, Round::None, 1, 10},
        {GameBalanceFormula::Plus, 10, 5, Round::None, 3, 20},
        {GameBalanceFormula::Minus, 10, 2, Round::None, 4, 4},
        {GameBalanceFormula::Exponent, 100, 1.5, Round::None, 3, 225},
        // 225 is above 100, so it rounds to tens, and 22.5 tens go to the even 22.
        {GameBalanceFormula::Exponent, 100, 1.5, Round::Nearest5_10, 3, 220},
        // A fixed share of the base per level, not compounded.
        {GameBalanceFormula::PercentPlus, 200, 10, Round::None, 4, 260},
        {GameBalanceFormula::PercentMinus, 200, 10, Round::None, 4, 140},
        {GameBalanceFormula::Plus, 57, 0, Round::Nearest5, 1, 55},
        {GameBalanceFormula::Plus, 62.5, 0, Round::Nearest5, 1, 60},
        {GameBalanceFormula::Plus, 67.5, 0, Round::Nearest5, 1, 70},
        {GameBalanceFormula::Plus, 12345, 0, Round::Nearest5_50_500_5000, 1, 10000},
        {GameBalanceFormula::Plus, 5400, 0, Round::Nearest5_10_50_100, 1, 5400},
        {GameBalanceFormula::Plus, 740, 0, Round::Nearest5_50_100, 1, 750},
        {GameBalanceFormula::Plus, 740, 0, Round::Nearest1000, 1, 1000},
        {GameBalanceFormula::Plus, 3.4, 0, Round::Nearest1, 1, 3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Curve(c.formula, c.start, c.step, c.round).Calculate(c.level), c.expected)
            << "formula " << static_cast<int>(c.formula) << " start " << c.start << " level " << c.level;
    }
}

TEST(GameBalanceTest, AnUnknownRoundingRuleOrFormulaIsHandled) {
    // An unknown rounding rule leaves the value as it is, while an unknown formula throws once a
    // level above the base needs it.
    EXPECT_DOUBLE_EQ(Curve(GameBalanceFormula::Plus, 57, 0, static_cast<Round>(7)).Calculate(1), 57);
    EXPECT_THROW(GameBalanceValueCalculator::Calculate(static_cast<GameBalanceFormula>(9), 1, 1, 1, 2),
                 std::out_of_range);
    // The base level or beyond gives the start, level 0 gives nothing, whatever the formula.
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::Calculate(static_cast<GameBalanceFormula>(9), 7, 1, 3, 3),
                     7);
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::Calculate(GameBalanceFormula::Exponent, 7, 2, 1, 0), 0);
}

TEST(GameBalanceTest, PercentHelpersAddOrCompound) {
    using Direction = GameBalanceValueCalculator::DirectionType;
    // Level 4 is three steps above base level 1. Percent adds 10 percent of the start each time,
    // 200 + 3 * 20 = 260, while PercentPrev takes the share of the previous value, 200 * 1.1 * 1.1
    // * 1.1 = 266.2.
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::Percent(4, 200, 1, 10, Direction::Increment), 260);
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::Percent(4, 200, 1, 10, Direction::Decrement), 140);
    EXPECT_NEAR(GameBalanceValueCalculator::PercentPrev(4, 200, 1, 10, Direction::Increment), 266.2, 1e-9);
    EXPECT_NEAR(GameBalanceValueCalculator::PercentPrev(3, 100, 1, 10, Direction::Decrement), 81, 1e-9);
    EXPECT_DOUBLE_EQ(GameBalanceValueCalculator::PercentPrev(1, 100, 1, 10, Direction::Decrement), 100);
}

TEST(GameBalanceTest, IntegerResultsSaturateInsteadOfWrapping) {
    const auto steep = Curve(GameBalanceFormula::Exponent, 1000, 10, Round::None);
    // Level 3 is 1000 * 10 * 10, but level 40 would be 10 to the power of 42. Converting a double
    // outside the int range is undefined behaviour, so the limit has to be applied before the
    // conversion.
    EXPECT_EQ(steep.CalculateToInt(3), 100000);
    EXPECT_EQ(steep.CalculateToInt(40), 2147483647);
    // 0 - 2 * 1e12 is far below the int range. The lowest int is written as a subtraction because
    // 2147483648 itself does not fit in an int.
    EXPECT_EQ(Curve(GameBalanceFormula::Minus, 0, 1e12).CalculateToInt(3), -2147483647 - 1);
}

TEST(GameBalanceTest, UpgradeFormulasCountFromTheFirstStep) {
    // Inc adds the step and Pow multiplies by it, three times for a count of 4: 3 + 3 * 2 = 9 and
    // 3 * 2 * 2 * 2 = 24. A count of 0 or less gives 0, and an unknown type gives -1 instead of
    // throwing.
    EXPECT_DOUBLE_EQ(UpgradeFormulas::Calculate(UpgradeFormulas::Type::Inc, 3, 2, 0), 0);
    EXPECT_DOUBLE_EQ(UpgradeFormulas::Calculate(UpgradeFormulas::Type::Inc, 3, 2, 4), 9);
    EXPECT_DOUBLE_EQ(UpgradeFormulas::Calculate(UpgradeFormulas::Type::Pow, 3, 2, 4), 24);
    EXPECT_DOUBLE_EQ(UpgradeFormulas::Calculate(UpgradeFormulas::Type::Pow, 3, 2, -1), 0);
    EXPECT_DOUBLE_EQ(UpgradeFormulas::Calculate(static_cast<UpgradeFormulas::Type>(5), 3, 2, 4), -1);
}

TEST(GameBalanceTest, ACurveFromDataThatCannotGrowSensiblyIsLoggedAndFlat) {
    struct BadCase {
        const char* json;
        double levelThree;
    };
    // Formula 0 multiplies by the step, so at level 3 a step of 0 would give 0 and a step of -2
    // would give 200, after a negative level 2. Such a curve stays at its start of 50 instead. An
    // unknown formula is dealt with while reading, so Calculate does not throw for it.
    const BadCase cases[] = {
        {R"({"start": 50, "step": 0, "formula": 0})", 50},
        {R"({"start": 50, "step": -2, "formula": 0})", 50},
        {R"({"start": 50, "step": 5, "formula": 12})", 50},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        const auto json = nlohmann::json::parse(c.json);
        GameBalancePropertyConfig config;
        config.Read(OrvexCore::Game::Settings::SettingsReader(&json, "Price"));
        EXPECT_DOUBLE_EQ(config.Calculate(3), c.levelThree) << c.json;
        // One entry per bad curve, and it names the setting so that the faulty data can be found.
        ASSERT_EQ(capture.Entries().size(), 1u) << c.json;
        EXPECT_NE(capture.Entries()[0].message.find("'Price'"), std::string::npos);
    }
    engine::LogCapture capture;
    const auto good = nlohmann::json::parse(R"({"start": 100, "step": 1.5, "formula": 0, "round": 20})");
    GameBalancePropertyConfig config;
    config.Read(OrvexCore::Game::Settings::SettingsReader(&good, "Price"));
    // 100 * 1.5 * 1.5 = 225, rounded to tens as for the same curve built in code.
    EXPECT_DOUBLE_EQ(config.Calculate(3), 220);
    EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace

namespace {

TEST(GameBalanceTest, TheDesignersTableCountsMilestonePurchasesInTheSpend) {
    // The price doubles from 80, the value grows by 0.25 from 1, and the milestone count is 2 at
    // each level.
    const auto json = nlohmann::json::parse(R"({"propertyConfigs": [{"id": "Coins", "maxLevel": 3,
        "priceConfig": {"start": 80, "step": 2, "formula": 0},
        "valueConfig": {"start": 1, "step": 0.25, "formula": 1},
        "milestoneConfig": {"start": 2, "step": 0, "formula": 1}}]})");
    OrvexCore::Game::Balance::UpgradesGroupDataConfig group;
    group.Read(OrvexCore::Game::Settings::SettingsReader(&json, "Group"));
    std::ostringstream table;
    // The limit of 20 is above the upgrade's maximum level of 3, so the maximum is what ends the
    // table.
    OrvexCore::Game::Balance::BalanceTable::Print(group, 20, table);
    const std::string text = table.str();
    EXPECT_NE(text.find("Coins, max level 3"), std::string::npos) << text;
    // Level 2 costs three purchases of 80 (two milestones and the level), level 3 three of 160.
    EXPECT_NE(text.find("     2          1.25           160          3             240"), std::string::npos)
        << text;
    // The last column is the total spent so far: 240 at level 2, then 240 + 3 * 160 = 720. The
    // price column is for the next level, hence max in this row. The padding is part of the
    // searched text, so a changed column width fails here too.
    EXPECT_NE(text.find("     3           1.5           max          3             720"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("     4 "), std::string::npos) << "stops at the maximum level";
}

}  // namespace
