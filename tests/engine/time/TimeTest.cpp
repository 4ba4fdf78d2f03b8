/*
 * Checks how frame time becomes game time and fixed steps, once through a running Engine with a
 * counting behaviour and once on a bare Time object fed by hand.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

class StepCounter : public Behaviour {
public:
    int fixedSteps = 0;
    float lastFixedDelta = 0;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside FixedUpdate, deltaTime() reports the fixed step of 0.02 s rather than the frame's
        // length.
        lastFixedDelta = engine().time().deltaTime();
    }
};

TEST(TimeTest, FixedStepsFollowGameTime) {
    Engine engine;
    HeadlessDriver driver(engine);
    auto* counter = engine.CreateGameObject("Counter")->AddComponent<StepCounter>();
    driver.Step();  // Start runs in the first frame; fixed steps count from the second.
    int before = counter->fixedSteps;
    driver.RunSeconds(1.0);
    // One second holds 1 / 0.02 = 50 steps; the tolerance of one allows for where the frames fall
    // against the step grid.
    EXPECT_NEAR(counter->fixedSteps - before, 50, 1);
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);
    engine.time().SetTimeScale(0.0f);
    before = counter->fixedSteps;
    driver.RunSeconds(1.0);
    EXPECT_EQ(counter->fixedSteps, before) << "no fixed step while paused";
}

TEST(TimeTest, DeltaIsClampedAndScaled) {
    Time time;
    time.BeginFrame(2.0);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 1.0f / 3.0f);
    time.SetTimeScale(0.5f);
    time.BeginFrame(0.1);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.1f);
    // The 2 s frame counts as 1/3 s after clamping, and the second adds 0.1 * 0.5 = 0.05 s.
    EXPECT_NEAR(time.time(), 1.0 / 3.0 + 0.05, 1e-6);
    EXPECT_EQ(time.frameCount(), 2);
    int steps = 0;
    while (time.NextFixedStep()) ++steps;
    EXPECT_EQ(steps, 19) << "0.3833 s of game time holds 19 whole steps of 0.02 s";
}

}  // namespace
}  // namespace engine
