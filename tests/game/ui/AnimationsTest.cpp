/*
 * Checks the fade helpers that run as routines on a host behaviour and pass each new value to a
 * callback. Frames last 0.25 s, so every expected value can be worked out by hand. A fade makes
 * its first callback inside the call itself, using the current frame's delta, which is why tests
 * run one frame before starting it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/Animations.h"

namespace hotel {
namespace {

class Host : public engine::Behaviour {};

struct AnimationsTest : ::testing::Test {
    engine::Engine engine;
    engine::HeadlessDriver driver{engine, 0.25};
    Host* host = engine.CreateGameObject("Host")->AddComponent<Host>();
};

TEST_F(AnimationsTest, ValueFadeFollowsTheEaseInOutCurveAndEndsExactly) {
    std::vector<float> values;
    driver.Step();  // the first frame's delta is what the routine adds first
    Animations::ValueFade(
        *host, 0.0f, 1.0f, [&](float v) { values.push_back(v); }, 1.0f);
    driver.Step(6);
    // Elapsed time runs 0.25, 0.5, 0.75, 1.0, 1.25. Reaching the duration does not end the fade
    // but passing it does, hence the fifth call, held at the end value.
    ASSERT_EQ(values.size(), 5u) << "callbacks until elapsed passes the duration, none after";
    // The curve is t * t * (3 - 2t), and at t = 0.25 that is 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(values[0], 0.15625f);
    EXPECT_FLOAT_EQ(values[1], 0.5f);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
}

TEST_F(AnimationsTest, ReverseFadeEndsAtZeroAndPauseHoldsTheValue) {
    std::vector<float> values;
    driver.Step();
    Animations::ValueFade(
        *host, 1.0f, 0.0f, [&](float v) { values.push_back(v); }, 0.5f);
    engine.time().SetTimeScale(0.0f);
    driver.Step(3);
    // The first value comes from the call itself, at 0.25 of 0.5 s, which is halfway. Three paused
    // frames repeat it, making four.
    EXPECT_EQ(values, std::vector<float>(4, 0.5f))
        << "the starting frame moves on; paused frames repeat the value";
    engine.time().SetTimeScale(1.0f);
    driver.Step(5);
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
}

TEST_F(AnimationsTest, ColorFadeBlendsRgbWithOpaqueAlpha) {
    std::vector<engine::Color> colors;
    driver.Step();
    Animations::ColorFade(
        *host, engine::Color(0, 0, 0, 1), engine::Color(1, 1, 1, 0.5f),
        [&](engine::Color c) { colors.push_back(c); }, 0.5f);
    driver.Step(4);
    ASSERT_GE(colors.size(), 2u);
    EXPECT_FLOAT_EQ(colors[0].r, 0.5f);
    // The target's alpha of 0.5 is ignored, both midway and at the end.
    EXPECT_FLOAT_EQ(colors[0].a, 1.0f);
    EXPECT_EQ(colors.back(), engine::Color(1, 1, 1, 1));
}

TEST_F(AnimationsTest, ZeroDurationDeliversTheEndOnceEvenWhilePaused) {
    std::vector<float> values;
    engine.time().SetTimeScale(0.0f);
    Animations::ValueFade(
        *host, 3.0f, 7.0f, [&](float v) { values.push_back(v); }, 0.0f);
    // The end value arrives during the call, before a frame has run, and no routine is left
    // behind.
    EXPECT_EQ(values, std::vector<float>{7.0f});
    driver.Step(3);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(engine.routines().runningCount(), 0);
}

}  // namespace
}  // namespace hotel
