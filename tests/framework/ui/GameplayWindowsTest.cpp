/*
 * Drives the gameplay menu, the info window and the dark fail window through a scene that is
 * stepped frame by frame. The fixture writes the window layouts as JSON and registers them by id,
 * but leaves starting the scene to each test, so that a test can first bind commands or create a
 * level manager. Windows are then opened through the factory and driven by state signals, direct
 * Show and Hide calls or button clicks. Since fades and pops take time, the checks sit at chosen
 * moments before, during and after them.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "framework/controllers/StateMachineSignals.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/LevelSignals.h"
#include "framework/ui/GameInfoWindow.h"
#include "framework/ui/GameplayMenuWindow.h"
#include "framework/ui/LevelDarkFailWindow.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/UIWindowSignals.h"

namespace {

using namespace OrvexCore::Game::Views::UI;
namespace Signals = OrvexCore::Game::Misc::OCSgnl;

// Carries nothing but an id, which is what the menu needs in order to react to a state switch.
class NamedState : public OrvexCore::Game::States::State {
public:
    explicit NamedState(std::string id) : id_(std::move(id)) {}
    std::string id() const override { return id_; }

private:
    std::string id_;
};

// Counts the calls, so a test can tell that the button reached this very instance.
class Privacy : public OrvexCore::Game::API::IPrivacyPolicyCommand {
public:
    void Open() override { ++opened; }
    int opened = 0;
};

// Reports itself unavailable, which must hide its button even though the command is bound.
class DataSettings : public OrvexCore::Game::API::IDataSettingsCommand {
public:
    bool available() const override { return false; }
    void Open() override { ++opened; }
    int opened = 0;
};

class GameplayWindowsTest : public ::testing::Test {
protected:
    // The layouts and the id table have to be in place before a window is created by id. The scene
    // is not started here.
    GameplayWindowsTest() {
        scene.folder.Write("UI/Menu", R"({"kind": "GameplayMenuWindow", "root": {"name": "Menu",
            "stretch": true, "group": {"alpha": 1},
            "children": [{"name": "Restart", "size": [100, 100], "button": true, "image": {"raycast": true}}]}})");
        scene.folder.Write("UI/Info", R"({"kind": "GameInfoWindow", "root": {"name": "Info", "stretch": true,
            "group": {"alpha": 1}, "children": [
              {"name": "Overlay", "stretch": true, "button": true, "image": {"raycast": true}},
              {"name": "Content", "size": [500, 500], "children": [
                {"name": "Version", "size": [400, 60], "text": {"value": ""}},
                {"name": "Privacy", "size": [100, 100], "button": true, "image": {"raycast": true}},
                {"name": "DataSettings", "size": [100, 100], "button": true, "image": {"raycast": true}}]}]}})");
        // The fields block presets flags on the window itself. With revive and skip both on, the
        // skip button takes part; the skip test later turns skipEnabled off on a second window.
        scene.folder.Write("UI/DarkFail", R"({"kind": "LevelDarkFailWindow",
            "fields": {"reviveEnabled": true, "skipEnabled": true},
            "root": {"name": "DarkFail", "stretch": true, "group": {"alpha": 1}, "children": [
              {"name": "Tap", "stretch": true, "button": true},
              {"name": "Content", "size": [600, 800], "children": [
                {"name": "Offer", "size": [600, 600], "children": [
                  {"name": "RV", "size": [300, 100], "button": true, "image": {"raycast": true}},
                  {"name": "NoThanks", "size": [300, 100], "button": true, "image": {"raycast": true}},
                  {"name": "Skip", "size": [200, 100], "button": true, "image": {"raycast": true}}]}]}]}})");
        scene.settings.uiWindows.windows = {
            {"Menu", "UI/Menu"}, {"Info", "UI/Info"}, {"DarkFail", "UI/DarkFail"}};
    }
    // The factory hands the window over through a callback, so a few frames are stepped to let it
    // arrive. The callback writes to a local variable and must therefore run within these six
    // frames. The result stays null if it has not, which is why callers assert on it before use.
    template <class T>
    T* Open(const std::string& id) {
        T* made = nullptr;
        scene.factory->Create<T>(id, [&made](T* window) { made = window; });
        scene.driver.Step(6);
        return made;
    }
    // The state lives only until this function returns, so a handler may read the pointer during
    // the dispatch but must not keep it.
    void SwitchTo(const std::string& id) {
        NamedState state(id);
        scene.hub.Get<Signals::StateMachineSignals::Switch>().Dispatch(&state);
    }

    UIScene scene;
};

TEST_F(GameplayWindowsTest, TheMenuFadesInOnPlayAndOutOnEndAndLogsEachStep) {
    scene.Start();
    // Capturing starts before the window is opened, so that its Start message is not missed.
    engine::LogCapture log;
    auto* menu = Open<GameplayMenuWindow>("Menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->_group);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    // A switch to some other state must not open the menu; it reacts to Play.
    SwitchTo("Menu");
    EXPECT_FALSE(menu->shown());
    SwitchTo("Play");
    // At 0.25 s the fade is still under way, and after 0.55 s in total it must be finished.
    scene.driver.RunSeconds(0.25);
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_GT(menu->_group->alpha(), 0.0f);
    EXPECT_LT(menu->_group->alpha(), 1.0f);
    scene.driver.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(menu->_group->alpha(), 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GameplayMenuWindow Start"));

    SwitchTo("End");
    scene.driver.RunSeconds(0.25);
    EXPECT_TRUE(menu->gameObject().activeSelf()) << "deactivated only when the fade ends";
    scene.driver.RunSeconds(0.3);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(menu->_group->alpha(), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GameplayMenuWindow Show"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GameplayMenuWindow Hide"));

    // The argument is a delay in seconds. At 0.9 s the object is still inactive; at 1.6 s both the
    // 1 s wait and the fade are over.
    menu->Show(1.0f);
    scene.driver.RunSeconds(0.9);
    EXPECT_FALSE(menu->gameObject().activeSelf()) << "waits its delay";
    scene.driver.RunSeconds(0.7);
    EXPECT_FLOAT_EQ(menu->_group->alpha(), 1.0f);

    // No level manager exists in this test, so the click must log an error and do nothing worse.
    menu->_btnRestart->onClick.Invoke();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no running level to restart"));
}

TEST_F(GameplayWindowsTest, TheMenuRestartButtonRestartsTheRunningLevel) {
    // Created before the scene starts and given the project container, so that the menu receives
    // this manager when it is opened. The assertion on levelManager below checks that link before
    // the click relies on it.
    OrvexCore::Game::Levels::LevelManager manager(scene.engine, scene.assets, scene.settings.levels,
                                                  &scene.project.container());
    scene.Start();
    auto* menu = Open<GameplayMenuWindow>("Menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->levelManager, &manager);
    auto* level = scene.engine.CreateGameObject("Level")->AddComponent<OrvexCore::Game::Levels::Level>();
    // The level is built by hand instead of being loaded, so its hub and the manager's current
    // level are assigned here.
    level->hub = &scene.hub;
    manager.level = level;
    int restarts = 0;
    scene.hub.Get<Signals::LevelSignals::Restart>().On([&](OrvexCore::Game::Levels::Level* restarted) {
        EXPECT_EQ(restarted, level);
        ++restarts;
    });
    menu->_btnRestart->onClick.Invoke();
    EXPECT_EQ(restarts, 1);
}

TEST_F(GameplayWindowsTest, TheInfoWindowHidesOnAnOverlayTapOnlyWhenFullyVisibleAndShowsBoundCommands) {
    Privacy privacy;
    DataSettings data;
    // Both commands are bound before the start, so the window finds them when it is created.
    scene.project.container().Bind<OrvexCore::Game::API::IPrivacyPolicyCommand>().FromInstance(privacy);
    scene.project.container().Bind<OrvexCore::Game::API::IDataSettingsCommand>().FromInstance(data);
    scene.Start();
    int showStarts = 0, hideCompletes = 0;
    scene.hub.Get<Signals::IUIWindowSignals::ShowStart>().On([&](IUIWindow*) { ++showStarts; });
    scene.hub.Get<Signals::IUIWindowSignals::HideComplete>().On([&](IUIWindow*) { ++hideCompletes; });
    auto* info = Open<GameInfoWindow>("Info");
    ASSERT_NE(info, nullptr);
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test that leaves the version number itself open.
    EXPECT_EQ(info->_txtVersion->text().rfind("Version ", 0), 0u);
    EXPECT_TRUE(info->privacyButtons.privacy->gameObject().activeSelf());
    EXPECT_FALSE(info->privacyButtons.dataSettings->gameObject().activeSelf()) << "not available";
    info->privacyButtons.privacy->onClick.Invoke();
    EXPECT_EQ(privacy.opened, 1);

    // The window is destroyed once hidden, which leaves the raw pointer dangling. The handle turns
    // false instead, so the last check uses it.
    engine::Handle<GameInfoWindow> handle(info);
    info->Show();
    // The second Show must not start another fade or send another ShowStart, as the count of 1
    // confirms. The repeated Hide below is held to the same rule through HideComplete.
    info->Show();
    scene.driver.RunSeconds(0.25);
    info->_overlay->onClick.Invoke();
    EXPECT_TRUE(info->shown()) << "a tap while fading in is ignored";
    scene.driver.RunSeconds(0.3);
    EXPECT_EQ(showStarts, 1);
    // At 0.55 s the window is fully visible, so the same tap now hides it. shown() turns false at
    // once, while the object itself lives on until the fade out ends.
    info->_overlay->onClick.Invoke();
    EXPECT_FALSE(info->shown());
    info->Hide();
    scene.driver.RunSeconds(0.6);
    EXPECT_EQ(hideCompletes, 1);
    EXPECT_FALSE(handle) << "destroyed once hidden";
}

TEST_F(GameplayWindowsTest, TheDarkFailSkipButtonPopsInAfterTheOfferAndPulsesOnlyWithReviveAndSkip) {
    scene.Start();
    auto* window = Open<LevelDarkFailWindow>("DarkFail");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->_btnSkip);
    int skips = 0;
    window->onSkipClick.On([&] { ++skips; });
    auto& skip = window->_btnSkip->transform();
    EXPECT_FALSE(window->_btnSkip->gameObject().activeSelf());
    window->Show();
    auto& decline = window->_offer->_btnNoThanks->transform();
    // Waits for an event instead of a fixed time, because the skip button starts only after the
    // offer's own animation. Its scale has to be zero when the wait begins, or the order check
    // below would prove nothing. The frame limit makes a button that never comes fail the test.
    ASSERT_TRUE(scene.driver.RunUntil([&] { return skip.localScale().x > 0.0f; }, 600));
    EXPECT_FLOAT_EQ(decline.localScale().x, 1.0f) << "the skip button comes after the offer";
    scene.driver.RunSeconds(0.3);
    EXPECT_NEAR(skip.localScale().x, 1.0f, 0.02f) << "popped in over 0.3 s";
    ASSERT_TRUE(window->_btnSkip->gameObject().activeSelf());
    // Both start outside the expected range of 1 to 1.1, so the first sample replaces them. The
    // 120 frames are meant to cover the pulse's low and high points.
    float largest = 0.0f, smallest = 2.0f;
    for (int frame = 0; frame < 120; ++frame) {
        scene.driver.Step();
        largest = std::max(largest, skip.localScale().x);
        smallest = std::min(smallest, skip.localScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_NEAR(smallest, 1.0f, 0.01f) << "an endless yoyo between 1 and 1.1";
    window->_btnSkip->onClick.Invoke();
    EXPECT_EQ(skips, 1);

    auto* plain = Open<LevelDarkFailWindow>("DarkFail");
    ASSERT_NE(plain, nullptr);
    // Set after opening and before Show, so the flag has to be read when the window is shown.
    // Three seconds leave ample time for a skip button to appear by mistake.
    plain->skipEnabled = false;
    plain->Show();
    scene.driver.RunSeconds(3.0);
    EXPECT_FALSE(plain->_btnSkip->gameObject().activeSelf()) << "no skip without skipping enabled";
}

}  // namespace
