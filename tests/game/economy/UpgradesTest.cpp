/*
 * Tests upgrades from formula to save file: how a level becomes a value, how the controller raises
 * and stores levels, and how the catalog reads upgrade definitions from JSON. In the controller
 * tests a level-up arrives as a signal on the hub, changes the shared model for that upgrade and
 * is written to the engine's save store under the upgrade's identifier. The controller is made
 * inside each test rather than by the fixture, so saves or a log capture can be set up first. The
 * catalog tests expect faulty entries to be logged and skipped without stopping the rest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/save/SaveStore.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/UpgradeCatalog.h"
#include "game/economy/UpgradesController.h"

namespace hotel {
namespace {

// The identifier serves as the name too. It is copied into Name first, since the next line moves
// it away.
Upgrade MakeUpgrade(std::string id, float start, float step, Formula formula, int maxLevel) {
    Upgrade u;
    u.Name = id;
    u.UpgradeSelect.Text = std::move(id);
    u.Property = {start, step, formula};
    u.MaxLevel = maxLevel;
    return u;
}

// A level outside 0 to MaxLevel is pulled to the nearer end: with start 3, step 1 and a top of 5,
// level 9 gives 3 + 5 = 8 and level -2 gives 3.
TEST(UpgradeTest, FormulasClampTheLevel) {
    struct Case {
        Formula formula;
        float start, step;
        int maxLevel, level;
        float expected;
    } cases[] = {
        {Formula::Plus, 3, 1, 5, 0, 3},          {Formula::Plus, 3, 1, 5, 2, 5},
        {Formula::Plus, 3, 1, 5, 5, 8},          {Formula::Plus, 3, 1, 5, 9, 8},
        {Formula::Exponent, 10, 1.5f, 5, 0, 10}, {Formula::Exponent, 10, 1.5f, 5, 2, 22.5f},
        {Formula::Minus, 30, 2, 20, 4, 22},      {Formula::Minus, 1, 2, 20, 3, -5},
        {Formula::Plus, 3, 1, 5, -2, 3},
    };
    // Exponent multiplies by the step per level, 10 * 1.5 * 1.5 = 22.5, and Minus subtracts it, 30
    // - 2 * 4 = 22. Only the level is clamped, not the value: 1 - 2 * 3 stays at -5.
    for (const Case& c : cases) {
        Upgrade u = MakeUpgrade("TestUpgradeId", c.start, c.step, c.formula, c.maxLevel);
        EXPECT_FLOAT_EQ(u.GetValue(c.level), c.expected) << "level " << c.level;
    }
    // A bare property has no top level to clamp to, so level 3 gives 100 * 2 * 2 * 2 = 800.
    UpgradeProperty price{100, 2, Formula::Exponent};
    EXPECT_FLOAT_EQ(price.Calculate(3), 800) << "Calculate does not clamp";
}

struct UpgradesControllerTest : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    Upgrade hands = MakeUpgrade("HandCapacity", 3, 1, Formula::Plus, 2);
    // Uses the engine in its initializer, so it must be declared after it.
    SignalHub* hub = engine.CreateGameObject("Hub")->AddComponent<SignalHub>();
    UpgradesController* controller = nullptr;

    // Sets the upgrades and the hub under the hold, so the controller has both before it is
    // activated. A test that relies on saved levels must write them before calling this.
    void MakeController() {
        engine::Engine::ActivationHold hold(engine);
        controller = engine.CreateGameObject("Upgrades")->AddComponent<UpgradesController>();
        controller->SetUpgrades({&hands});
        controller->SetSignalHub(hub);
    }
};

TEST_F(UpgradesControllerTest, LevelUpThroughTheSignalIsSharedSavedAndStopsAtMaxLevel) {
    MakeController();
    driver.Step();
    UpgradeModel& first = controller->GetModel("HandCapacity");
    int raised = 0;
    first.Upgraded.Add([&] { ++raised; });
    // Four signals against a top of 2: the first two raise the level to 1 and 2, the others are
    // refused.
    for (int i = 0; i < 4; ++i) hub->Get<Signals::UpgradeLevelUp>().Dispatch(&hands);
    // Asking by identifier and asking by upgrade give the same model object, so a listener added
    // through one sees level-ups made through the other.
    EXPECT_EQ(&first, &controller->GetModel(hands));
    EXPECT_EQ(first.CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(controller->GetValue("HandCapacity"), 5);
    EXPECT_EQ(raised, 2) << "level-ups past the maximum raise nothing";
    EXPECT_FALSE(first.CanLevelUp());
    // The fallback of -1 tells a missing key apart from a saved level.
    EXPECT_EQ(engine.saves().Load<int>("HandCapacity", -1), 2);
    // With the key removed, any write by the refused level-up below would bring it back and be
    // seen.
    engine.saves().DeleteKey("HandCapacity");
    hub->Get<Signals::UpgradeLevelUp>().Dispatch(&hands);
    EXPECT_FALSE(engine.saves().HasKey("HandCapacity")) << "a refused level-up saves nothing";
}

TEST_F(UpgradesControllerTest, AControllerThatIsGoneHearsNoMoreLevelUps) {
    MakeController();
    driver.Step();
    // Shows that the controller did subscribe; without this the count of 0 below would prove
    // nothing.
    EXPECT_EQ(hub->Get<Signals::UpgradeLevelUp>().SubscriptionCount(), 1);
    engine.Destroy(&controller->gameObject());
    // The step gives the engine a chance to finish removing the object before the signal is sent.
    driver.Step();
    hub->Get<Signals::UpgradeLevelUp>().Dispatch(&hands);
    EXPECT_EQ(hub->Get<Signals::UpgradeLevelUp>().SubscriptionCount(), 0);
    // A controller still listening would have raised hands from 0 to 1 and saved it.
    EXPECT_FALSE(engine.saves().HasKey("HandCapacity"));
}

TEST_F(UpgradesControllerTest, LevelsComeBackFromTheSaveFileAndStartAtZero) {
    engine.saves().Save<int>("HandCapacity", 1);
    MakeController();
    EXPECT_EQ(controller->GetModel("HandCapacity").CurrentLevel(), 1);
    engine.saves().DeleteAll();
    hotel::Upgrade other = MakeUpgrade("GuestPatience", 25, 5, Formula::Plus, 6);
    // Setting the list again after the saves are cleared brings in an upgrade with no saved level,
    // which starts at 0.
    controller->SetUpgrades({&hands, &other});
    EXPECT_EQ(controller->GetModel("GuestPatience").CurrentLevel(), 0);
}

TEST_F(UpgradesControllerTest, AnIdentifierWithoutAssetIsLoggedAndNeutral) {
    engine::LogCapture log;
    MakeController();
    // An unknown identifier gives 1. It is asked for twice because the error must be logged once
    // per identifier, not once per call.
    EXPECT_FLOAT_EQ(controller->GetValue("GuestArrivalDelay"), 1.0f);
    EXPECT_FLOAT_EQ(controller->GetValue("GuestArrivalDelay"), 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GuestArrivalDelay"));
}

TEST(UpgradeCatalogTest, BadEntriesAreSkippedWithFileAndKeyNamed) {
    engine::LogCapture log;
    UpgradeCatalog catalog;
    // The first entry is valid, and the other four each have a single fault: an unknown
    // identifier, text in place of a number, an unknown formula and a name that is not text. That
    // gives one kept upgrade and four errors.
    bool clean = catalog.LoadText(R"({"upgrades": [
        {"Id": "HandCapacity", "StartValue": 3, "Step": 1, "Formula": "Plus", "MaxLevel": 7},
        {"Id": "NoSuchUpgrade", "StartValue": 1, "Step": 1, "Formula": "Plus", "MaxLevel": 1},
        {"Id": "GuestPatience", "StartValue": "x", "Step": 1, "Formula": "Plus", "MaxLevel": 1},
        {"Id": "CheckInPrice", "StartValue": 10, "Step": 1.25, "Formula": "Square", "MaxLevel": 1},
        {"Id": "CleaningTime", "Name": 5, "StartValue": 3, "Step": 0.3, "Formula": "Minus", "MaxLevel": 6}
    ]})",
                                  "Upgrades.json");
    EXPECT_FALSE(clean);
    ASSERT_EQ(catalog.upgrades().size(), 1u);
    const std::string file = "Upgrades 'Upgrades.json': field ";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file + "'upgrades[1].Id' (\"NoSuchUpgrade\")"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file + "'upgrades[2].StartValue' is not a number"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file + "'upgrades[3].Formula' must be Plus"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file + "'upgrades[4].Name' is not a string"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    // Text that is not JSON has no entry to point at, so the error is looked up by the file name
    // alone.
    EXPECT_FALSE(catalog.LoadText("{ not json", "Broken.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Broken.json'"));
}

// Numbers that used to wrap or overflow silently: each is one logged error naming file, entry and key, and
// the entry is left out (its upgrade falls back to the neutral stand-in).
TEST(UpgradeCatalogTest, NumbersOutOfRangeForTheirFieldAreLoggedAndTheEntryIsSkipped) {
    // The large whole numbers are chosen around 32 bits: 4294967297 is 2^32 + 1 and would wrap to
    // 1, which is a valid top level and also the number of a formula. -2147483649 is one below the
    // smallest 32-bit integer, and 1e39 is beyond the largest float, about 3.4e38.
    const struct {
        const char* key;
        const char* value;
        const char* problem;
    } cases[] = {
        {"MaxLevel", "4294967297", "is out of range"},
        {"MaxLevel", "-2147483649", "is out of range"},
        {"MaxLevel", "1e39", "is out of range"},
        {"MaxLevel", "2.5", "is not a whole number"},
        {"MaxLevel", "-1", "must be at least 0"},
        {"Formula", "4294967297", "is out of range"},
        {"Formula", "3", "must be Plus"},
        {"StartValue", "1e39", "is out of range"},
        {"Step", "-1e39", "is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // A valid entry in which one field is then replaced, so an error can come only from the
        // value under test.
        nlohmann::json entry = {
            {"Id", "HandCapacity"}, {"StartValue", 3}, {"Step", 1}, {"Formula", "Plus"}, {"MaxLevel", 3}};
        // The value is parsed from text so that it keeps its JSON kind: 2.5 and 1e39 arrive as
        // floating-point numbers, 4294967297 as an integer.
        entry[c.key] = nlohmann::json::parse(c.value);
        // A new capture and catalog per case keep the count of one error from including earlier
        // cases.
        engine::LogCapture log;
        UpgradeCatalog catalog;
        EXPECT_FALSE(catalog.LoadText(nlohmann::json{{"upgrades", nlohmann::json::array({entry})}}.dump(),
                                      "Odd.json"));
        EXPECT_TRUE(catalog.upgrades().empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(
            log.Contains(engine::LogLevel::Error,
                         std::string("Upgrades 'Odd.json': field 'upgrades[0].") + c.key + "' " + c.problem))
            << (log.Entries().empty() ? "" : log.Entries()[0].message);
    }
}

TEST(UpgradeCatalogTest, WholeNumbersWrittenWithADecimalPointAndFormulaNumbersAreRead) {
    engine::LogCapture log;
    UpgradeCatalog catalog;
    // 7.0 is accepted as the whole number 7, unlike 2.5 in the cases above, and formula 1 is read
    // as Exponent.
    EXPECT_TRUE(catalog.LoadText(R"({"upgrades": [{"Id": "HandCapacity", "StartValue": 3, "Step": 1.25,
                                                  "Formula": 1, "MaxLevel": 7.0}]})",
                                 "Upgrades.json"));
    // Checks for no entries at all, so a mere warning about these spellings would fail too.
    EXPECT_TRUE(log.Entries().empty());
    const Upgrade* hands = catalog.Find("HandCapacity");
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->MaxLevel, 7);
    EXPECT_EQ(hands->Property.Formula, Formula::Exponent);
    EXPECT_EQ(hands->Name, "HandCapacity") << "an entry without a name is named after its identifier";
}

TEST(UpgradeCatalogTest, ShippedDataCoversEveryUpgrade) {
    UpgradeCatalog catalog;
    ASSERT_TRUE(catalog.LoadFile(std::string(HOTEL_SOURCE_DIR) + "/assets/Upgrades/Upgrades.json"));
    // Goes from the identifiers to the data, so an identifier added without an entry in the file
    // fails here and is named in the message.
    for (std::string_view id : UpgradeIds::UpgradesDropdown) EXPECT_NE(catalog.Find(id), nullptr) << id;
}

}  // namespace
}  // namespace hotel
