/*
 * Checks the pause manager and the delayed-action timer against the engine's clock. Pausing sets
 * the time scale to 0, which also stops the timer's countdown, and the scale returns to 1 when the
 * last hold is released. Popups and the hidden app each hold their own pause, so the order in
 * which they end does not matter.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "game/core/PauseManager.h"
#include "game/core/Timer.h"

namespace hotel {
namespace {

struct TimerPauseTest : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    Timer* timer = engine.CreateGameObject("Timer")->AddComponent<Timer>();
    PauseManager* pause = engine.CreateGameObject("Pause")->AddComponent<PauseManager>();
};

TEST_F(TimerPauseTest, TwoPopupsPauseAndTheLastOneResumes) {
    int first = 0, second = 0;
    // The address is what identifies the holder. The value of the variable plays no part.
    pause->Pause(&first);
    pause->Pause(&second);
    pause->Resume(&first);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    pause->Resume(&second);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(TimerPauseTest, PausingTwiceNeedsTwoResumesAndAStrangerResumesOnlyWhenFree) {
    int popup = 0, stranger = 0;
    pause->Pause(&popup);
    pause->Pause(&popup);
    pause->Resume(&popup);
    // A resume from someone who holds no pause must not use up the popup's remaining one.
    pause->Resume(&stranger);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    pause->Resume(&popup);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(TimerPauseTest, DelayedActionsWaitUnpausedGameTimeAndNeverRunInTheCall) {
    int runs = 0;
    timer->ExecuteWithDelay([&] { ++runs; }, 2.0f);
    timer->ExecuteWithDelay([&] { ++runs; }, 2.0f);
    // Even a delay of 0 waits for the next frame, so callers can count on the action not running
    // inside the call.
    timer->ExecuteWithDelay([&] { ++runs; }, 0.0f);
    EXPECT_EQ(runs, 0);
    driver.Step();
    EXPECT_EQ(runs, 1);
    int popup = 0;
    pause->Pause(&popup);
    // Five seconds of frames at time scale 0 add nothing to the countdown.
    driver.RunSeconds(5.0);
    EXPECT_EQ(runs, 1);
    pause->Resume(&popup);
    // Together with the first frame this makes about 1.92 s, just short of 2. The 0.15 s below
    // brings it to about 2.07 s.
    driver.RunSeconds(1.9);
    EXPECT_EQ(runs, 1);
    driver.RunSeconds(0.15);
    EXPECT_EQ(runs, 3) << "equal delays both run";
}

TEST_F(TimerPauseTest, HidingTheAppPausesTheGameAndShowingItResumesUnderAPopupsPause) {
    auto script = std::make_shared<engine::ScriptedInput>();
    engine.input().AddSource(script);
    driver.Step();
    // The app is hidden in the next frame and shown again four frames later, so the three frames
    // below are all spent hidden.
    script->Push(engine::InputEvent::AppHidden()).Wait(4).Push(engine::InputEvent::AppShown());
    driver.Step();
    const double hiddenAt = engine.time().time();
    driver.Step(3);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_DOUBLE_EQ(engine.time().time(), hiddenAt) << "game time stands still while hidden";
    driver.Step();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);

    int popup = 0;
    pause->Pause(&popup);
    // Hiding and showing release only the pause they made themselves.
    script->Push(engine::InputEvent::AppHidden()).Wait().Push(engine::InputEvent::AppShown());
    driver.Step(3);
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the popup still holds its pause";
    pause->Resume(&popup);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(TimerPauseTest, PendingActionsDieWithTheTimer) {
    int runs = 0;
    timer->ExecuteWithDelay([&] { ++runs; }, 0.5f);
    // Deactivating the timer's object is enough to drop its waiting actions.
    timer->gameObject().SetActive(false);
    driver.RunSeconds(1.0);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace hotel

namespace hotel {
namespace {

TEST(PauseManagerTest, AScenePausedAtItsEndDoesNotFreezeTheNext) {
    engine::Engine engine;
    engine::HeadlessDriver driver(engine);
    auto* pause = engine.CreateGameObject("Pause")->AddComponent<PauseManager>();
    int popup = 0;
    pause->Pause(&popup);
    // The time scale belongs to the engine and outlives the scene's objects, so a manager
    // destroyed while paused has to restore it.
    engine.Destroy(&pause->gameObject());
    driver.Step();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

}  // namespace
}  // namespace hotel
