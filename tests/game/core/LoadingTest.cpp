/*
 * Covers the way from the startup scene into the hotel: a chain of loading operations, the bar
 * that follows progress, and the overlay that finishes the bar and fades out in the next scene.
 * Loading runs its operations one after another, then loads the hotel but holds back its
 * activation until StartLoad is called. The loading screen moves the bar at a limited pace and
 * asks for activation at its hand-over point. A separate test checks the ring that shows any
 * progress source.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/CircleLoader.h"
#include "game/core/Loading.h"
#include "game/core/LoadingScreen.h"
#include "game/core/TutorialLoading.h"

namespace hotel {
namespace {

// An operation that finishes only when the test says so.
class ManualOperation : public LoadingOperation {
public:
    int loads = 0;
    // Load only counts. The chain stays on this operation until the test calls Finish.
    void Load() override { ++loads; }
};

struct LoadingTest : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    Loading* loading = nullptr;
    LoadingScreen* screen = nullptr;
    engine::Slider* slider = nullptr;
    // Holds the values the slider reported, in order. It belongs to the fixture, so it can still
    // be read after the startup scene has been replaced.
    std::vector<float> shown;

    void BuildStartup(std::vector<LoadingOperation*> extra = {}, bool withTutorialCheck = true) {
        // The builder runs later, inside LoadSceneNow, when this function has already returned.
        // The arguments are therefore captured by copy and only the fixture through its pointer.
        engine.sceneList().Add("Startup", [=, this](engine::Scene&) {
            auto* go = engine.CreateGameObject("Loading");
            loading = go->AddComponent<Loading>();
            // Operations run in list order, so the tutorial check is pushed first.
            if (withTutorialCheck) loading->_loadingOperations.push_back(go->AddComponent<TutorialLoading>());
            for (auto* op : extra) loading->_loadingOperations.push_back(op);
            slider = engine.CreateGameObject("Bar")->AddComponent<engine::Slider>();
            slider->onValueChanged.Add([this](float v) { shown.push_back(v); });
            screen = engine.CreateGameObject("Screen")->AddComponent<LoadingScreen>();
            screen->_loading = loading;
            screen->_slider = slider;
            screen->_minDelay = 0.1f;
            // These set the pace of the bar: a step of 0.25 takes 0.1 s, and larger steps take
            // proportionally longer.
            screen->_minValueDelta = 0.05f;
            screen->_maxValueDelta = 0.25f;
            screen->_progressToChangeScreen = 0.8f;
        });
        // The startup scene is added first and so has index 0, the one the tests load.
        engine.sceneList().Add("Hotel", [this](engine::Scene&) { engine.CreateGameObject("Desk"); });
    }
};

TEST_F(LoadingTest, TutorialNotPassedDeletesTheSaveFileThenTheHotelLoads) {
    // No tutorial flag is saved, only a balance, so the check has something to delete.
    engine.saves().Save<float>("BalanceAmountSaveId", 120.0f);
    BuildStartup();
    engine.LoadSceneNow(0);
    // One frame is enough for the tutorial check to have dealt with the save file.
    driver.Step();
    EXPECT_FALSE(engine.saves().HasKey("BalanceAmountSaveId"));
    ASSERT_TRUE(driver.RunUntil([&] { return engine.activeScene().name() == "Hotel"; }, 600));
}

TEST_F(LoadingTest, TutorialPassedKeepsTheSaveFile) {
    // This flag is the only difference from the test above, so it alone decides whether the
    // balance survives.
    engine.saves().Save<bool>("TutorialPassed", true);
    engine.saves().Save<float>("BalanceAmountSaveId", 120.0f);
    BuildStartup();
    engine.LoadSceneNow(0);
    driver.Step();
    EXPECT_FLOAT_EQ(engine.saves().Load<float>("BalanceAmountSaveId", 0.0f), 120.0f);
}

TEST_F(LoadingTest, OperationsRunInOrderAndTheLoadWaitsForTheLast) {
    std::vector<ManualOperation*> ops;
    engine.sceneList().Add("Startup", [&](engine::Scene&) {
        auto* go = engine.CreateGameObject("Loading");
        loading = go->AddComponent<Loading>();
        for (int i = 0; i < 2; ++i) {
            ops.push_back(go->AddComponent<ManualOperation>());
            loading->_loadingOperations.push_back(ops.back());
        }
    });
    engine.sceneList().Add("Hotel", [](engine::Scene&) {});
    engine.LoadSceneNow(0);
    driver.Step(3);
    EXPECT_EQ(ops[0]->loads, 1);
    // Three frames pass and the second operation still has not started, as it waits for the first
    // to finish and not for time.
    EXPECT_EQ(ops[1]->loads, 0);
    ops[0]->Finish();
    // The next operation starts inside Finish, with no frame in between.
    EXPECT_EQ(ops[1]->loads, 1);
    ops[0]->Finish();
    EXPECT_EQ(ops[1]->loads, 1) << "the chain let go of the finished operation";
    // The scene load does not exist while an operation is unfinished. It appears as soon as the
    // last one finishes.
    EXPECT_EQ(loading->operation(), nullptr);
    ops[1]->Finish();
    ASSERT_NE(loading->operation(), nullptr);
    driver.Step(30);
    EXPECT_EQ(engine.activeScene().name(), "Startup") << "activation waits for StartLoad";
    // Activation is requested by hand because this scene has no loading screen to do it.
    loading->StartLoad();
    driver.Step(2);
    EXPECT_EQ(engine.activeScene().name(), "Hotel");
}

TEST_F(LoadingTest, StepDurationsFollowTheMaximumDelta) {
    BuildStartup();
    engine.LoadSceneNow(0);
    loading->SetEnabled(false);  // progress is pushed by hand below
    screen->_progressToChangeScreen = 1.0f;
    driver.Step();
    // Pushes one target and counts the frames until the bar gets there. The small tolerance
    // absorbs float error, and the limit of 1000 turns a stuck bar into a failed check instead of
    // an endless loop.
    auto framesToReach = [&](float target) {
        loading->ProgressChanged.Invoke(target);
        int frames = 0;
        while (screen->currentProgress() < target - 1e-4f && frames < 1000) {
            driver.Step();
            ++frames;
        }
        return frames;
    };
    int one = framesToReach(0.25f);
    // From 0.25 to 0.75 is 0.5, twice the maximum delta of 0.25, so it takes 0.2 s or 12 frames
    // instead of 6.
    int two = framesToReach(0.75f);
    EXPECT_NEAR(one, 6, 1) << "a step of the maximum delta takes the minimum delay (0.1 s)";
    EXPECT_NEAR(two, 12, 1) << "twice as large takes twice as long";
    loading->ProgressChanged.Invoke(0.1f);
    driver.Step(5);
    EXPECT_GE(screen->currentProgress(), 0.75f - 1e-4f) << "stale smaller values do not move the bar back";
}

TEST(CircleLoaderTest, RingHidesItsModelAtExactlyZero) {
    engine::Engine engine;
    engine::HeadlessDriver driver(engine);
    // The loader is given a game object, so the progress source has to be a component on it that
    // also implements the interface.
    struct Source : engine::Behaviour, IProgressible {};
    auto* source = engine.CreateGameObject("Zone")->AddComponent<Source>();
    auto* model = engine.CreateGameObject("Ring");
    CircleLoader* ring = nullptr;
    {
        engine::Engine::ActivationHold hold(engine);
        auto* go = engine.CreateGameObject("Loader");
        ring = go->AddComponent<CircleLoader>();
        ring->_progressibleObject = &source->gameObject();
        ring->_image = model->AddComponent<engine::Image>();
        // The ring is a separate object from the loader. Hiding it leaves the loader active, so a
        // later progress value can show it again.
        ring->_model = model;
        ring->_hideOnInactive = true;
    }
    driver.Step();
    // The ring is already hidden before any progress has been reported.
    EXPECT_FALSE(model->activeSelf());
    source->ProgressChanged.Invoke(0.4f);
    EXPECT_TRUE(model->activeSelf());
    EXPECT_FLOAT_EQ(ring->_image->fillAmount(), 0.4f);
    source->ProgressChanged.Invoke(0.0f);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(LoadingTest, TheBarNeverMovesBackNorPassesTheHandOverPoint) {
    BuildStartup();
    engine.LoadSceneNow(0);
    // Reaching the hotel proves that the bar itself asked for activation, since the test does not
    // call StartLoad.
    ASSERT_TRUE(driver.RunUntil([&] { return engine.activeScene().name() == "Hotel"; }, 600));
    ASSERT_FALSE(shown.empty());
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_LE(shown.back(), 0.8f + 1e-6f);
    EXPECT_FLOAT_EQ(shown.back(), 0.8f) << "activation is asked for once the bar reaches the hand-over point";
}

}  // namespace
}  // namespace hotel

#include "engine/di/ProjectContext.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/PostLoadingScreen.h"
#include "game/core/Timer.h"
#include "game/core/TimerInstaller.h"

namespace hotel {
namespace {

TEST(PostLoadingScreenTest, FinishesTheBarThenFadesTheOverlayOut) {
    engine::Engine engine;
    engine::ProjectContext project(engine);
    project.Run();
    engine::HeadlessDriver driver(engine);
    engine::Slider* slider = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine.sceneList().Add("Hotel", [&](engine::Scene&) {
        auto* services = engine.CreateGameObject("Services");
        // The inner call runs first, so the installer receives a timer that already sits on the
        // same object.
        services->AddComponent<TimerInstaller>(services->AddComponent<Timer>());
        auto* overlay = engine.CreateGameObject("Overlay");
        group = overlay->AddComponent<engine::CanvasGroup>();
        slider = engine.CreateGameObject("Bar", &overlay->transform())->AddComponent<engine::Slider>();
        auto* screen = overlay->AddComponent<PostLoadingScreen>();
        screen->_canvasGroup = group;
        screen->_slider = slider;
        // The bar picks up at 0.8, the point where the startup screen's bar stops, so the change
        // of scene shows no jump.
        screen->_startSliderValue = 0.8f;
        screen->_hideDelay = 0.5f;
        screen->_animationDuration = 0.25f;
    });
    engine.LoadSceneNow(0);
    driver.Step();
    EXPECT_GE(slider->value(), 0.8f);
    EXPECT_LT(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // This runs past the 0.5 s hide delay, by which time the bar must be full.
    driver.RunSeconds(0.55);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // 0.4 s more leaves ample room for the 0.25 s fade.
    driver.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(group->gameObject().activeSelf()) << "the overlay is left in place at opacity 0";
}

}  // namespace
}  // namespace hotel
