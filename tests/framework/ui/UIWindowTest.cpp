/*
 * Checks the life of windows made by the factory: signal order, time scale, pausing, failed
 * creation and overlay screens. The fixture registers a dialog and a win window, starts the scene
 * and records the name of each window signal in heard, so most tests act on a window, step frames
 * and compare that list. Creating a window does not show it; a test calls Show() itself. The
 * recording covers every window on the hub, so entries from a loading overlay appear beside those
 * of the window being opened.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/scene/Template.h"
#include "framework/ui/LevelEndWindow.h"
#include "framework/ui/ProgressOverlayScreen.h"
#include "framework/ui/UIScene.h"
#include "framework/ui/UIWindowSignals.h"
#include "framework/ui/UserSettingsDialog.h"

namespace {

using namespace OrvexCore::Game::Views::UI;
namespace Signals = OrvexCore::Game::Misc::OCSgnl;

// _ignoreTimeScale is on for the time-scale test, and the overlay's alpha of 0.6 is the value the
// fade must reach once the dialog is shown.
constexpr const char* kDialog = R"({"kind": "UserSettingsDialog", "fields": {"_ignoreTimeScale": true},
  "root": {"name": "Dialog", "stretch": true, "children": [
    {"name": "Overlay", "stretch": true, "image": {"color": [0, 0, 0, 0.6]}},
    {"name": "Dialog", "size": [400, 300], "group": {"alpha": 1}, "image": {"color": [1, 1, 1, 1]},
     "children": [{"name": "Close", "size": [60, 60], "button": true, "image": {"raycast": true}}]}]}})";

class UIWindowTest : public ::testing::Test {
protected:
    UIWindowTest() {
        scene.folder.Write("UI/Dialog", kDialog);
        scene.folder.Write("UI/Win", R"({"kind": "LevelWinWindow", "root": {"name": "Win", "stretch": true,
            "group": {"alpha": 1}, "children": [{"name": "Tap", "stretch": true, "button": true}]}})");
        scene.settings.uiWindows.windows = {{"Settings", "UI/Dialog"}, {"Win", "UI/Win"}};
        scene.Start();
        // Subscribed before any window is opened, so that "created" is recorded too.
        Listen<Signals::IUIWindowSignals::Created>("created");
        Listen<Signals::IUIWindowSignals::ShowStart>("showStart");
        Listen<Signals::IUIWindowSignals::ShowComplete>("showComplete");
        Listen<Signals::IUIWindowSignals::HideStart>("hideStart");
        Listen<Signals::IUIWindowSignals::HideComplete>("hideComplete");
    }
    // The name is captured by value because the parameter refers to a temporary string that is
    // gone by the time a signal arrives.
    template <class S>
    void Listen(const std::string& name) {
        scene.hub.Get<S>().On([this, name](IUIWindow*) { heard.push_back(name); });
    }
    // Six frames give the template time to load and the callback time to run; null means that no
    // window was made. The window comes back hidden.
    template <class T>
    T* Open(const std::string& id, bool pause = false) {
        T* made = nullptr;
        scene.factory->Create<T>(
            id, [&made](T* window) { made = window; }, pause);
        scene.driver.Step(6);
        return made;
    }

    UIScene scene;
    std::vector<std::string> heard;
};

TEST_F(UIWindowTest, ADialogAnnouncesItsLifeInOrderAndIsDestroyedOnceHidden) {
    auto* dialog = Open<UserSettingsDialog>("Settings");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->gameObject().activeSelf()) << "made hidden";
    // A raw pointer could not tell that the dialog is gone, whereas the handle tests false once it
    // has been destroyed. The settings panel, by contrast, survives its hide.
    engine::Handle<UserSettingsDialog> handle(dialog);
    dialog->Show();
    scene.driver.Step(40);
    EXPECT_TRUE(dialog->gameObject().activeSelf());
    EXPECT_NEAR(dialog->_overlay->alpha(), 0.6f, 1e-3f);
    dialog->_btnClose->onClick.Invoke();  // the close button hides it
    scene.driver.Step(30);
    EXPECT_FALSE(handle);
    EXPECT_EQ(heard, (std::vector<std::string>{"created", "showStart", "showComplete", "hideStart",
                                               "hideComplete"}));
}

TEST_F(UIWindowTest, ADialogIgnoringTimeScaleShowsWhilePausedButNeedsGameTimeToHide) {
    auto* dialog = Open<UserSettingsDialog>("Settings");
    ASSERT_NE(dialog, nullptr);
    // With game time stopped the show still completes, so it must run on unscaled time. The hide
    // runs on game time: 60 frames at scale 0 leave the dialog alive, and 30 frames at scale 1
    // finish the hide and destroy it.
    scene.engine.time().SetTimeScale(0.0f);
    dialog->Show();
    scene.driver.Step(40);
    EXPECT_EQ(heard.back(), "showComplete");
    engine::Handle<UserSettingsDialog> handle(dialog);
    dialog->Hide();
    scene.driver.Step(60);
    EXPECT_TRUE(handle) << "the hide stands still with the game";
    scene.engine.time().SetTimeScale(1.0f);
    scene.driver.Step(30);
    EXPECT_FALSE(handle);
}

TEST_F(UIWindowTest, AGlassWindowShowsOnceAndHidesOnlyWhenShown) {
    // The template's kind is LevelWinWindow, but the window is asked for as LevelEndWindow, the
    // type that has the tap button and onClick.
    auto* win = Open<LevelEndWindow>("Win");
    ASSERT_NE(win, nullptr);
    // Hiding before the first show must do nothing, so no "hideStart" may be recorded; the
    // repeated Show() must likewise add no second "showStart".
    win->Hide();
    win->Show();
    win->Show();
    scene.driver.Step(40);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "showStart"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "hideStart"), 0);
    int clicks = 0;
    win->onClick.On([&] { ++clicks; });
    win->_tap->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIWindowTest, APausingWindowPausesFromShowStartToHideStart) {
    auto* dialog = Open<UserSettingsDialog>("Settings", true);
    ASSERT_NE(dialog, nullptr);
    auto& pause = scene.scene->Resolve<OrvexCore::Game::Controllers::PauseController>();
    EXPECT_FALSE(pause.paused());
    // Pause is checked straight after Show() and Hide() with no frame between, so it has to change
    // within the call and not when the animation ends. Creating the window with pause set is not
    // enough to pause the game.
    dialog->Show();
    EXPECT_TRUE(pause.paused());
    scene.driver.Step(40);
    dialog->Hide();
    EXPECT_FALSE(pause.paused()) << "the pause ends when the hide starts";
}

TEST_F(UIWindowTest, UnknownIdsAndTemplatesWithoutWindowsAreLoggedAndCreateNothing) {
    engine::LogCapture log;
    bool called = false;
    scene.factory->Create<UserSettingsDialog>("Nope", [&](UserSettingsDialog*) { called = true; });
    scene.driver.Step(6);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "with id: Nope"));
    // This id is registered but nothing was written at its path, so the lookup succeeds and the
    // load fails. The error must name the path, where an unknown id is reported by the id itself.
    scene.settings.uiWindows.windows.push_back({"Missing", "UI/Missing"});
    scene.factory->Create<UserSettingsDialog>("Missing", [&](UserSettingsDialog*) { called = true; });
    scene.driver.Step(6);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI/Missing"));
    // Neither failure may send even a "created" signal.
    EXPECT_EQ(heard, std::vector<std::string>{});
}

TEST_F(UIWindowTest, OneOverlayScreenAtATimeAndTheDiscShowsWholePercentsHalfToEven) {
    scene.folder.Write("UI/Loading", R"({"kind": "DiscTextTimerOverlayScreen", "root": {"name": "Loading",
        "stretch": true, "group": {"alpha": 1}, "children": [{"name": "Disc", "image": {"filled": true}},
        {"name": "Percent", "text": {"value": ""}}]}})");
    auto& overlays = scene.scene->Resolve<OverlayScreenController>();
    const engine::Template* prefab = scene.templates.Get("UI/Loading");
    ASSERT_NE(prefab, nullptr);
    auto* screen = overlays.Request<DiscTextTimerOverlayScreen>(*prefab);
    ASSERT_NE(screen, nullptr);
    engine::LogCapture log;
    // The first screen has been requested but not shown, so it still holds the slot. The second
    // request must return null and log the reason.
    EXPECT_EQ(overlays.Request<DiscTextTimerOverlayScreen>(*prefab), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is active overlay screen!"));
    // 0.125 is 12.5 percent, a tie that goes to the even 12, where rounding halves up would give
    // 13. 0.135 is about 13.5 percent and gives 14. The disc keeps the unrounded fraction.
    screen->SetProgress(0.125f);
    EXPECT_EQ(screen->_txtPercent->text(), "12%");
    screen->SetProgress(0.135f);
    EXPECT_EQ(screen->_txtPercent->text(), "14%");
    EXPECT_FLOAT_EQ(screen->_disc->fillAmount(), 0.135f);
    screen->Show();
    EXPECT_FALSE(overlays.busy()) << "the slot is free once the screen starts showing";
}

TEST_F(UIWindowTest, AWindowAssetLoadingBehindTheOverlayShowsItsProgressAndHidesWhenDone) {
    scene.folder.Write("UI/LoadingProgressOverlayScreen", R"({"kind": "DiscTimerOverlayScreen", "root": {
        "name": "Loading", "stretch": true, "group": {"alpha": 1}, "children": [{"name": "Disc",
        "image": {"filled": true}}]}})");
    // With this on, opening a window whose asset is not yet loaded puts up the named overlay while
    // the load runs.
    scene.settings.overlayScreens.appearWhenLoadingWindowAsset.SetCommonValue(true);
    scene.settings.overlayScreens.loadingProgressOverlayScreen = "LoadingProgressOverlayScreen";
    auto* dialog = Open<UserSettingsDialog>("Settings");
    ASSERT_NE(dialog, nullptr);
    // Open() never shows the dialog, so a "showStart" in second place can only come from the
    // overlay, and so does the single "hideComplete" further down.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[1], "showStart") << "the loading overlay was made and shown first";
    scene.driver.Step(30);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "hideComplete"), 1) << "and went once the load was done";

    // Loaded already: straight in, no overlay.
    heard.clear();
    // The asset is in memory by now, so the dialog's own "created" must be the whole record even
    // though the overlay setting is still on.
    ASSERT_NE(Open<UserSettingsDialog>("Settings"), nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"created"});
}

}  // namespace
