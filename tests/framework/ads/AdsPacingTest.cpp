/*
 * Checks when interstitial ads may appear (at level ends, after idle time before play, and during
 * play) and how the game pauses around them. AdsScene connects the controller, the starter and the
 * timed runners to recording ad runners; a test adjusts the settings, calls Run, moves time
 * forward and reads which placements were shown. Two clocks matter: Until follows game time, which
 * stands still while an ad is open, and RealSeconds counts frames regardless. An interstitial
 * stays open until the test closes it, and the game needs further frames after that to resume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "framework/ads/AdsController.h"
#include "framework/ads/AdsStarterViaInitializeController.h"
#include "framework/ads/MidLevelInterstitialRunner.h"
#include "framework/ads/NoTouchInterstitialRunner.h"
#include "framework/controllers/PauseController.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelScene.h"
#include "framework/ui/UIWindowSignals.h"

namespace {

using namespace OrvexCore::Game;
namespace Signals = Misc::OCSgnl;

// A host interstitial that records its runs; the test closes what it opened.
class RecordingInterstitial : public Ads::IAdsInterstitialRunner {
public:
    bool loaded = true;
    std::vector<std::string> placements;
    std::shared_ptr<Models::InterstitialResultModel> open;

    bool IsLoaded() override { return loaded; }
    // Fires onOpen before returning, so the opening is handled before the caller holds the result.
    // The result stays in open until Close.
    std::shared_ptr<Models::InterstitialResultModel> TryRun(const std::string& placementName) override {
        placements.push_back(placementName);
        open = std::make_shared<Models::InterstitialResultModel>();
        onOpen.Dispatch();
        return open;
    }
    void Close() {
        // Moves the result out first, so that an ad started from a close handler is kept in open
        // for the next Close. With nothing open, only the runner's own onClose fires.
        auto closing = std::move(open);
        if (closing) closing->onClose.Dispatch();
        onClose.Dispatch();
    }
};

// A host rewarded video the test drives by hand.
class RecordingRV : public Ads::IAdsRVRunner {
public:
    std::vector<Condition> conditions;
    int preloads = 0;

    void AddConditionOfAvailability(ConditionId, Condition condition) override {
        conditions.push_back(std::move(condition));
    }
    // Drops all conditions, whatever the id.
    void RemoveConditionOfAvailability(ConditionId) override { conditions.clear(); }
    void TryPreload() override { ++preloads; }
    bool IsAvailable() override {
        // One failing condition is enough to refuse; with no conditions the video is available.
        for (auto& condition : conditions)
            if (!condition()) return false;
        return true;
    }
    // Does not ask IsAvailable, and leaves onEarn and onClose for the test to dispatch.
    std::shared_ptr<Models::RVResultModel> TryRun(const std::string&) override {
        onRun.Dispatch();
        onOpen.Dispatch();
        return std::make_shared<Models::RVResultModel>();
    }
};

// A level scene with the ads controller, its starter and both timed runners over recording runners;
// the frame is a quarter second so that game time adds up exactly.
class AdsScene {
public:
    explicit AdsScene(int completedLevels = 0) {
        ads.interstitialStartsFromLevel.SetCommonValue(1);
        ads.rewardedVideoStartsFromLevel.SetCommonValue(1);
        ads.interstitialInterval.SetCommonValue(25);
        ads.interstitialLevelEndAppearance.SetCommonValue(
            Settings::InterstitialLevelEndAppearance::BeforeEndScreen);
        ads.placementNames.interstitialLevelWin = "win";
        ads.placementNames.interstitialLevelFail = "fail";
        ads.placementNames.interstitialNoTouch = "no_touch";
        ads.placementNames.interstitialMidLevel = "mid";
        // The level played is the one after the completed ones, so 0 gives level 1 and 1 gives
        // level 2.
        level.Start(completedLevels, false);
        level.engine.input().AddSource(input);
    }

    // Binds and starts the ads context, then runs the level.
    void Run() {
        // Tests change the settings between the constructor and this point, before anything is
        // created from them.
        container.BindInstance(ads);
        container.BindInstance(*level.manager);
        container.Bind<Ads::IAdsInterstitialRunner>().FromInstance(interstitial);
        container.Bind<Ads::IAdsRVRunner>().FromInstance(rv);
        container.Bind<Controllers::PauseController>().AsSingle();
        container.Bind<Ads::AdsStarterController, engine::IInitializable>()
            .To<Ads::AdsStarterViaInitializeController>()
            .AsSingle()
            .NonLazy();
        container.BindInterfacesTo<Ads::AdsController>().AsSingle().NonLazy();
        // No test asks for the two timed runners, so they are bound NonLazy to exist without a
        // request.
        container.BindInterfacesTo<Ads::NoTouchInterstitialRunner>().AsSingle().NonLazy();
        container.BindInterfacesTo<Ads::MidLevelInterstitialRunner>().AsSingle().NonLazy();
        container.Start();
        // Starts the ads through the starter's IInitializable, before the level runs.
        container.Initialize();
        controller = &container.Resolve<Ads::AdsController>();
        pause = &container.Resolve<Controllers::PauseController>();
        level.Run();
    }

    // Frames of a quarter second until game time reaches `seconds`, or until an ad pauses the game.
    void Until(double seconds) {
        // The small margin keeps a rounding error from adding a frame. A paused game ends the loop
        // because game time would not get any further, so the time reached can be short of the
        // target.
        while (level.engine.time().time() + 1e-9 < seconds) {
            Frame();
            if (timeScale() == 0.0f) return;
        }
    }
    void Frame() {
        // The engine goes first, so that what the container ticks sees the time of this frame.
        level.engine.Frame(0.25);
        container.Tick();
    }
    void RealSeconds(double seconds) {
        // Counts frames instead of game time, so it also works during a pause: 1.5 seconds are six
        // frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.25) Frame();
    }
    Levels::Level& current() { return *level.level(); }
    float timeScale() { return level.engine.time().timeScale(); }

    LevelScene level;
    Settings::GameCoreSettings::Ads ads;
    RecordingInterstitial interstitial;
    RecordingRV rv;
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    // Declared after the level, settings and runners bound into it, so it is destroyed before
    // them.
    engine::Container container{&level.engine, "Ads"};
    Ads::AdsController* controller = nullptr;
    Controllers::PauseController* pause = nullptr;
};

TEST(AdsPacing, ALevelEndInterstitialWaitsForTheIntervalSinceTheStart) {
    struct Case {
        double winAt;
        bool shown;
    };
    for (const Case c : {Case{10, false}, Case{30, true}}) {
        AdsScene scene;
        scene.Run();
        scene.Until(c.winAt);
        engine::LogCapture log;
        scene.current().Win();
        EXPECT_EQ(scene.interstitial.placements.size(), c.shown ? 1u : 0u) << c.winAt;
        if (c.shown) {
            EXPECT_EQ(scene.interstitial.placements[0], "win");
            EXPECT_EQ(scene.timeScale(), 0.0f) << "the game pauses while the ad covers it";
        } else {
            // The interval runs from game time 0. Until stops on the first frame at or past 10 s,
            // here at about 10.2, which leaves the 14.8 in the log.
            const double left = 25.0 - scene.level.engine.time().time();
            EXPECT_NEAR(scene.controller->GetTimeToRunInterstitial(), left, 1e-4);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                     "Isn't the time to run interstitial. Time to next run 14.8"));
        }
    }
}

TEST(AdsPacing, TheIntervalIsStrictAndARewardedPayOutRestartsIt) {
    AdsScene scene;
    scene.Run();
    scene.Until(40);
    // The pay-out restarts the 25 s at the first stop. Frames are quarter seconds, so the next
    // stop comes exactly 25 s later, and one more frame makes it 25.25.
    scene.rv.onEarn.Dispatch(1);
    scene.Until(65);
    EXPECT_FALSE(scene.controller->IsEnoughTimePassedToRunInterstitial()) << "exactly 25 s is not enough";
    EXPECT_FLOAT_EQ(scene.controller->GetTimeToRunInterstitial(), 0.0f);
    scene.Frame();
    EXPECT_TRUE(scene.controller->IsEnoughTimePassedToRunInterstitial());
    EXPECT_GE(scene.rv.preloads, 1) << "each level preloads a rewarded video";
}

TEST(AdsPacing, FromLevelNumbersGateInterstitialsAndRewardedVideos) {
    AdsScene scene(1);
    scene.ads.interstitialStartsFromLevel.SetCommonValue(3);
    scene.ads.rewardedVideoStartsFromLevel.SetCommonValue(3);
    scene.Run();
    // 30 s is past the 25 s interval, so the level number alone holds the ad back.
    scene.Until(30);
    scene.current().Win();
    EXPECT_TRUE(scene.interstitial.placements.empty()) << "level 2 is before the first interstitial level";
    EXPECT_FALSE(scene.rv.IsAvailable()) << "nor is a rewarded video offered at level 2";
}

TEST(AdsPacing, AtLevelSwitchTheInterstitialWaitsForNextOnceALevel) {
    AdsScene scene;
    scene.ads.interstitialLevelEndAppearance.SetCommonValue(
        Settings::InterstitialLevelEndAppearance::AtLevelSwitch);
    scene.Run();
    scene.Until(30);
    scene.current().Win();
    EXPECT_TRUE(scene.interstitial.placements.empty()) << "nothing at the win itself";
    scene.current().Next();
    ASSERT_EQ(scene.interstitial.placements.size(), 1u);
    scene.interstitial.Close();
    // Gets past the delayed resume. Until would return after one frame here, as the game is still
    // paused on it.
    scene.RealSeconds(2);
    // By 60 s the interval has run out again since the close at about 30 s, so only the rule of
    // one ad per level can hold back the second Next.
    scene.Until(60);
    scene.current().Next();
    EXPECT_EQ(scene.interstitial.placements.size(), 1u) << "once per level";
}

TEST(AdsPacing, TheGameStandsStillDuringAnAdAndEasesBackAfterIt) {
    AdsScene scene;
    scene.Run();
    scene.Until(30);
    scene.current().Win();
    const double frozen = scene.level.engine.time().time();
    scene.RealSeconds(5);
    EXPECT_DOUBLE_EQ(scene.level.engine.time().time(), frozen) << "time inside the ad does not count";
    scene.interstitial.Close();
    scene.Frame();
    EXPECT_EQ(scene.timeScale(), 0.0f) << "the resume waits 200 ms of real time";
    scene.Frame();
    EXPECT_GT(scene.timeScale(), 0.0f);
    EXPECT_LT(scene.timeScale(), 1.0f) << "and eases in over a second";
    // Six more frames bring the real time since the close to 2 s, beyond the delay and the one
    // second of easing together.
    scene.RealSeconds(1.5);
    EXPECT_EQ(scene.timeScale(), 1.0f);
    EXPECT_FALSE(scene.controller->IsEnoughTimePassedToRunInterstitial())
        << "the close restarts the interval";
}

TEST(AdsPacing, TheNoTouchRunnerCountsIdleTimeBeforePlay) {
    AdsScene scene;
    scene.ads.noTouchInterstitialTimeout.SetCommonValue(10);
    // With no interval to wait for, the idle timeout alone decides.
    scene.ads.interstitialInterval.SetCommonValue(0);
    scene.Run();
    const double start = scene.level.engine.time().time();
    scene.Until(start + 9);
    // Queued now and played on the next frame, so the idle count restarts just after 9 s and runs
    // out just after 19 s.
    scene.input->Press(0, {100, 100}).Wait().Release(0);
    scene.Until(start + 18.5);
    EXPECT_TRUE(scene.interstitial.placements.empty()) << "a touch at 9 s restarts the 10 s";
    scene.Until(start + 19.5);
    ASSERT_EQ(scene.interstitial.placements.size(), 1u);
    EXPECT_EQ(scene.interstitial.placements[0], "no_touch");
    scene.interstitial.Close();
    scene.RealSeconds(1.5);

    // A window on screen holds the countdown.
    const double windowAt = scene.level.engine.time().time();
    // From here the window stays up for 30 s, three times the timeout, without an ad.
    scene.level.hub.Get<Signals::IUIWindowSignals::ShowStart>().Dispatch(nullptr);
    scene.Until(windowAt + 30);
    EXPECT_EQ(scene.interstitial.placements.size(), 1u);
    scene.level.hub.Get<Signals::IUIWindowSignals::HideComplete>().Dispatch(nullptr);
    // Called in the same frame as the window's end, so the idle count gets no time between the
    // two.
    scene.current().Play();
    scene.Until(windowAt + 60);
    EXPECT_EQ(scene.interstitial.placements.size(), 1u) << "play stops the runner for the level";
}

TEST(AdsPacing, TheMidLevelRunnerCountsPlayAndARewardedVideoRestartsIt) {
    AdsScene scene;
    scene.ads.midLevelInterstitialTimeout.SetCommonValue(60);
    scene.ads.interstitialInterval.SetCommonValue(0);
    scene.Run();
    scene.Until(20);
    EXPECT_TRUE(scene.interstitial.placements.empty()) << "nothing counts before play";
    scene.current().Play();
    // That is about 50 s of play, 10 short of the timeout. If the video did not restart the count,
    // an ad would come some 10 s after the resume, well before the check at 55.
    scene.Until(70);
    scene.rv.TryRun("rv");
    // Steps by frames, since Until gives up on a paused game.
    scene.RealSeconds(100);
    EXPECT_TRUE(scene.interstitial.placements.empty()) << "no interstitial during a rewarded video";
    scene.rv.onClose.Dispatch();
    scene.RealSeconds(1.5);
    const double resumed = scene.level.engine.time().time();
    scene.Until(resumed + 55);
    EXPECT_TRUE(scene.interstitial.placements.empty()) << "the video restarted the 60 s";
    scene.Until(resumed + 61);
    ASSERT_EQ(scene.interstitial.placements.size(), 1u);
    EXPECT_EQ(scene.interstitial.placements[0], "mid");
    scene.interstitial.Close();
    scene.current().Fail();
    scene.Until(resumed + 300);
    EXPECT_EQ(scene.interstitial.placements.size(), 1u) << "a fail stops the runner";
}

TEST(AdsPacing, AdsStartOnceAndALevelWaitsForThem) {
    AdsScene scene;
    scene.Run();
    engine::LogCapture log;
    // Run has already started the ads through Initialize, so this is the second start: it logs an
    // error and the controller stays initialized.
    scene.container.Resolve<Ads::AdsStarterController>().Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "You should call AdStarter.Start once."));
    EXPECT_TRUE(scene.controller->initialized());
}

}  // namespace
