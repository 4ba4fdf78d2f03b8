/*
 * Checks the animator's parameters and clock without any rendering, by setting values on one
 * component and stepping frames through a headless driver. Parameters are reached by name or by
 * the hash of the name, a trigger lives until it is consumed or reset, and playback time follows
 * both the animator's speed and the engine's time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"

namespace engine {
namespace {

struct AnimatorTest : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine};
    // Members are built in the order declared, so the engine exists before the driver and this
    // component are made from it.
    Animator* animator = engine.CreateGameObject("Guest")->AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggerStaysSetUntilConsumedOrReset) {
    std::vector<std::string> fired;
    animator->triggered.Add([&](int id, const std::string& name) {
        EXPECT_EQ(id, Animator::StringToHash(name));
        fired.push_back(name);
    });
    animator->SetTrigger("WaitForRequest");
    driver.Step(3);
    EXPECT_TRUE(animator->IsTriggerSet("WaitForRequest")) << "frames do not clear it";
    EXPECT_TRUE(animator->ConsumeTrigger(Animator::StringToHash("WaitForRequest")));
    EXPECT_FALSE(animator->ConsumeTrigger("WaitForRequest"));

    animator->SetTrigger("StopWaitForRequest");
    animator->ResetTrigger("StopWaitForRequest");
    EXPECT_FALSE(animator->ConsumeTrigger("StopWaitForRequest"));
    // Resetting an unknown name must not create a parameter as a side effect.
    animator->ResetTrigger("NeverSet");
    EXPECT_FALSE(animator->HasParameter("NeverSet"));
    EXPECT_EQ(fired, (std::vector<std::string>{"WaitForRequest", "StopWaitForRequest"}));
}

TEST_F(AnimatorTest, ParametersKeepTheirTypeAndUnsetOnesReadAsDefaults) {
    LogCapture log;
    animator->SetBool("HaveItemsInHand", true);
    animator->SetFloat("Running", 0.75f);
    animator->SetInteger(std::string("Pose"), 2);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("HaveItemsInHand")));
    EXPECT_FLOAT_EQ(animator->GetFloat("Running"), 0.75f);
    EXPECT_EQ(animator->GetInteger("Pose"), 2);
    EXPECT_FALSE(animator->GetBool("Walking"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // The first use fixed each type: HaveItemsInHand is a bool and Running a float. Each
    // mismatched call logs one error and leaves the stored value alone.
    animator->SetFloat("HaveItemsInHand", 1.0f);
    animator->SetTrigger("Running");
    EXPECT_TRUE(animator->GetBool("HaveItemsInHand"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Running"), 0.75f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Running' is a float, not a trigger"));
}

TEST_F(AnimatorTest, HashIsStableAndSpeedScalesPlayback) {
    EXPECT_EQ(Animator::StringToHash("Walking"), Animator::StringToHash(std::string("Walk") + "ing"));
    EXPECT_NE(Animator::StringToHash("Walking"), Animator::StringToHash("walking"));
    // The literal is above the largest int, so the cast turns it into -2128831035.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));

    animator->SetSpeed(0.5f);
    // Sixty frames at half speed give 0.5, so the driver's 60 steps make one second of game time.
    driver.Step(60);
    EXPECT_NEAR(animator->playbackTime(), 0.5, 1e-6);
    engine.time().SetTimeScale(0.0f);
    driver.Step(10);
    EXPECT_NEAR(animator->playbackTime(), 0.5, 1e-6) << "paused game time holds the poses";
}

}  // namespace
}  // namespace engine
