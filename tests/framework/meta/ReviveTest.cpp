/*
 * Tests the revive offer from its countdown to its two outcomes, cancel and apply. ReviveScene
 * sets up the save, the settings and a scripted video before it instantiates the controller, then
 * counts the signals the controller sends through the hub. Tests open the window, step frames to
 * let the countdown run and press the panel's buttons directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/save/MemorySaveBackend.h"
#include "framework/levels/OCLevelFacade.h"
#include "framework/meta/MetaTestParts.h"
#include "framework/meta/ReviveController.h"
#include "framework/saves/LevelNumSaveProperty.h"
#include "framework/signals/OCSgnl.h"
#include "framework/ui/UIScene.h"

namespace {

using namespace OrvexCore::Game;
namespace Signals = Misc::OCSgnl;

class ReviveScene : public UIScene {
public:
    explicit ReviveScene(int completedLevels = 3)
        : store(std::make_shared<engine::MemorySaveBackend>(), "save") {
        folder.Write("UI/Revive", ProjectAsset("UI/Revive"));
        settings.uiWindows.windows = {{"Revive", "UI/Revive"}};
        settings.revive.countdownSec.SetCommonValue(5.0f);
        // Saved before the controller is made, since the number of completed levels decides
        // whether revive is available.
        levelNum.SetValue(completedLevels);
        Start();
        facade = engine.CreateGameObject("Level")->AddComponent<Levels::OCLevelFacade>();
        scene->BindInstance(*facade);
        scene->BindInstance(store);
        scene->BindInstance(levelNum);
        scene->BindInstance(settings.revive);
        scene->Bind<Ads::IAdsRVRunner>().FromInstance(rv);
        revive = &scene->Instantiate<Controllers::ReviveController>();
        hub.Get<Signals::ReviveSignals::Cancel>().On([this] { ++cancels; });
        hub.Get<Signals::ReviveSignals::Apply>().On([this] { ++applies; });
    }
    // Returns after the limit of 120 even if no window came, so tests that depend on it check
    // window() themselves.
    void Open() {
        revive->ShowWindow();
        driver.RunUntil([this] { return revive->window() != nullptr; }, 120);
    }
    void Seconds(double seconds) { driver.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    std::string label() { return revive->window() ? revive->window()->timerText() : ""; }
    // Call only while the window is open, as nothing here checks for null.
    Views::UI::RVOfferPanel& offer() { return *revive->window()->rvOfferPanel(); }

    engine::SaveStore store;
    // Built over the store, so it must stay declared after it.
    SaveProperties::LevelNumSaveProperty levelNum{store};
    ScriptedRV rv;
    Levels::OCLevelFacade* facade = nullptr;
    Controllers::ReviveController* revive = nullptr;
    int cancels = 0;
    int applies = 0;
};

TEST(Revive, TheCountdownRunsFromItsSecondsToZeroAndThenCancelsOnce) {
    ReviveScene scene;
    scene.Open();
    ASSERT_TRUE(scene.revive->window());
    EXPECT_EQ(scene.label(), "5.0");
    scene.Seconds(3.0);
    const std::string midway = scene.label();
    EXPECT_NE(midway, "5.0") << "counting once the window has shown";
    EXPECT_EQ(scene.cancels, 0);
    // Now 6.5 seconds have passed, enough for the window to appear and the 5 seconds to run out.
    scene.Seconds(3.5);
    EXPECT_EQ(scene.label(), "0.0");
    EXPECT_EQ(scene.cancels, 1);
    scene.Seconds(3.0);
    EXPECT_EQ(scene.cancels, 1);
}

TEST(Revive, DecliningCancelsAtOnceAndAPaidVideoContinues) {
    {
        ReviveScene scene;
        scene.Open();
        scene.Seconds(1.0);
        scene.offer()._btnNoThanks->onClick.Invoke();
        EXPECT_EQ(scene.cancels, 1);
        // Longer than the countdown, so one still running would cancel a second time.
        scene.Seconds(6.0);
        EXPECT_EQ(scene.cancels, 1) << "the countdown stopped with the decline";
    }
    ReviveScene scene;
    scene.Open();
    scene.Seconds(1.0);
    scene.offer()._btnRV->onClick.Invoke();
    ASSERT_EQ(scene.rv.placements.size(), 1u);
    scene.rv.Close(true);
    scene.Seconds(6.0);
    EXPECT_EQ(scene.cancels, 0) << "the video stopped the countdown";
    // The paid video does not revive by itself; it brings up the continue button, and pressing
    // that sends Apply.
    EXPECT_TRUE(scene.offer()._btnContinue->gameObject().activeSelf());
    scene.offer()._btnContinue->onClick.Invoke();
    EXPECT_EQ(scene.applies, 1);
}

TEST(Revive, AvailableFromTheConfiguredLevel) {
    for (int completed : {0, 1, 2, 5}) {
        ReviveScene scene(completed);
        // Two completed levels mean the player is on level 3, the first with revive; 0 and 1 fall
        // short.
        EXPECT_EQ(scene.revive->available, completed >= 2) << completed;
    }
}

}  // namespace
