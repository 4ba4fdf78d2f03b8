/*
 * Drives an A/B test controller through each way its variant can change: the remote value read at
 * construction, a direct SetVariant call and the buttons of a debug panel. The variant index
 * travels from the fake provider's map through the adapter, which turns the game key into the
 * service key, and into a test subclass that records its hook calls. The fake panel keeps the
 * drawing callback it is given, so a test can run one pass of the panel by hand with a scripted
 * button press.
 */
#include "framework/remote/AbTestController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/events/Log.h"

namespace {

using namespace OrvexCore::Game;
using engine::LogCapture;
using engine::LogLevel;

class VariantProvider : public API::IRemoteConfigGetter {
public:
    using API::IRemoteConfigGetter::GetConfigValue;
    bool GetConfigValue(const std::string&, bool d) override { return d; }
    // Only the int overload answers from the map, because a variant is an integer index. The count
    // check keeps operator[] from inserting a 0 for an unknown key, so such a key yields the
    // caller's default.
    int GetConfigValue(const std::string& key, int d) override { return values.count(key) ? values[key] : d; }
    float GetConfigValue(const std::string&, float d) override { return d; }
    std::string GetConfigValue(const std::string&, const std::string& d) override { return d; }
    std::map<std::string, int> values;
};

// A test of three shop layouts; it records what it was asked to do.
class ShopLayoutTest : public RemoteConfig::AbTestController {
public:
    using AbTestController::AbTestController;
    std::string gameKey() const override { return "shopLayout"; }
    std::vector<std::string> calls;

protected:
    std::string Process() override {
        calls.push_back("Process " + std::to_string(variant()));
        // The returned name is what the log line shows: variant 2 gives "Carousel", logged as
        // "Carousel (2)". An index outside 0 to 2 makes at() throw std::out_of_range.
        return GetVariants().at(variant());
    }
    void SetDefault() override { calls.push_back("SetDefault"); }
    void EnableAll() override { calls.push_back("EnableAll"); }
    std::vector<std::string> GetVariants() override { return {"Grid", "List", "Carousel"}; }
};

// Draws nothing; presses the buttons it is told to press and keeps the labels.
class ScriptedDrawer : public Debug::ICheatPanelDrawer {
public:
    void BeginBox(const std::string& title) override { lines.push_back("[" + title + "]"); }
    void EndBox() override {}
    void Label(const std::string& text) override { lines.push_back(text); }
    void BeginRow() override {}
    void EndRow() override {}
    // A press is a text match, so one pass over the section acts as one click. The match holds on
    // later passes too, until press is changed.
    bool Button(const std::string& text) override { return text == press; }
    std::string press;
    std::vector<std::string> lines;
};

class CheatPanel : public Debug::ICheatPanelGUI {
public:
    void AddSection(Section section) override { sections.push_back(std::move(section)); }
    std::vector<Section> sections;
};

class AbTestControllerTest : public ::testing::Test {
protected:
    Settings::GameCoreSettings::RemoteConfigs settings;
    VariantProvider provider;
    // Members are initialised in declaration order, so provider and settings must stay above the
    // adapter that takes them.
    RemoteConfig::RemoteConfigsAdaptController adapter{provider, settings};

    void SetUp() override {
        // The pair is added after the adapter was built, so the adapter has to see later changes
        // to settings.
        settings.configs.push_back({.gameKey = "shopLayout", .serviceKey = "ab_shop_layout"});
    }
};

TEST_F(AbTestControllerTest, TheRemoteVariantIsProcessedAndLoggedAtConstruction) {
    provider.values["ab_shop_layout"] = 2;
    ShopLayoutTest test(adapter);
    LogCapture log;
    // Construct reads the value and logs it, so the capture has to exist before this call.
    test.Construct();
    EXPECT_EQ(test.variant(), 2);
    EXPECT_EQ(test.calls, std::vector<std::string>{"Process 2"});
    EXPECT_EQ(test.variants(), (std::vector<std::string>{"Grid", "List", "Carousel"}));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "<color=#FF427C>[ABTest] shopLayout</color> Variant: Carousel (2)"));

    test.SetVariant(1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "<color=#FF427C>[ABTest] shopLayout</color> Variant: List (1)"));
}

TEST_F(AbTestControllerTest, WithoutARemoteValueTheFirstVariantRuns) {
    ShopLayoutTest test(adapter);
    test.Construct();
    // The provider's map is empty, so the default index comes back and the first name, "Grid", is
    // the active one.
    EXPECT_EQ(test.variant(), 0);
    EXPECT_EQ(test.calls, std::vector<std::string>{"Process 0"});
}

TEST_F(AbTestControllerTest, TheDebugPanelSwitchesVariantsAndRestartsTheLevel) {
    CheatPanel panel;
    ShopLayoutTest test(adapter, nullptr, &panel);
    int restarts = 0;
    test.SetLevelRestarter([&] { ++restarts; });
    test.Construct();
    ASSERT_EQ(panel.sections.size(), 1u);

    ScriptedDrawer drawer;
    drawer.press = "List";
    panel.sections[0](drawer, 300.0f);
    EXPECT_EQ(test.variant(), 1);
    // A switch undoes the old variant with SetDefault before it processes the new one; the reverse
    // order would wipe what Process had just set up.
    EXPECT_EQ(test.calls, (std::vector<std::string>{"Process 0", "SetDefault", "Process 1"}));
    EXPECT_EQ(restarts, 1);
    // The label still says Grid because it is drawn before the button in the same pass changes the
    // variant to 1.
    EXPECT_EQ(drawer.lines, (std::vector<std::string>{"[shopLayout]", "Variant: Grid"}));

    drawer.press = "List";
    panel.sections[0](drawer, 300.0f);
    EXPECT_EQ(restarts, 1) << "choosing the active variant changes nothing";

    drawer.press = "Enable All";
    panel.sections[0](drawer, 300.0f);
    drawer.press = "Set Default";
    panel.sections[0](drawer, 300.0f);
    // Neither of these buttons runs Process, and the repeated press of List left no entry. Each of
    // the two adds one restart, taking the count from 1 to 3.
    EXPECT_EQ(test.calls,
              (std::vector<std::string>{"Process 0", "SetDefault", "Process 1", "EnableAll", "SetDefault"}));
    EXPECT_EQ(restarts, 3);
}

}  // namespace
