/*
 * Tests two ways of reading a finger's travel. The swipe catcher reports a speed to its listeners
 * and, after the lift, lets it die down at each listener's own drag; the slide control adds up
 * sideways steps into an offset and lets only its delta fade once no finger is down. Both are
 * resolved from the scene's container and advance as the driver steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/events/Log.h"
#include "framework/input/SlideControlController.h"
#include "framework/input/SwipeEventCatcher.h"
#include "tests/framework/input/InputScene.h"

namespace {

using namespace OrvexCore::Game::Controls;
using engine::Vector2;
using OrvexCore::Game::Behaviours::UpdateMethod;

TEST(SwipeEventCatcher, SpeedWhileMovingThenDecayByEachListenersDrag) {
    InputScene scene;
    scene.Start([](engine::Container& c) { c.Bind<SwipeEventCatcher>().AsSingle().NonLazy(); });
    auto& swipe = scene.scene->Resolve<SwipeEventCatcher>();
    std::vector<Vector2> heard;
    std::vector<Vector2> slow;
    // The two numbers are the drag and the speed at or below which this listener is stopped.
    swipe.AddListener([&](Vector2 v) { heard.push_back(v); }, 5.0f, 0.1f);
    auto second = swipe.AddListener([&](Vector2 v) { slow.push_back(v); }, 1.0f, 0.1f);

    scene.script().Press(0, {500, 900}).Wait().Move(0, {510, 900}).Wait().Move(0, {520, 900});
    scene.driver.Step(3);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), Vector2()) << "a press stops the listener's inertia first";
    const float dt = 1.0f / 60.0f;
    // 10 pixels at 60 frames a second is 600 pixels a second, and divided by 100 that gives 6.
    EXPECT_NEAR(heard.back().x, 10.0f / dt / 100.0f, 1e-2f)
        << "10 pixels a frame on a catcher as wide as the screen";
    EXPECT_TRUE(swipe.isPressed);

    scene.script().Release(0);
    scene.driver.Step(2);
    heard.clear();
    scene.driver.Step();
    ASSERT_EQ(heard.size(), 1u);
    // Takes one frame's decay out of the stored speed, and the next line puts it back, so the
    // value heard has to equal the stored speed, already decayed.
    const float before = swipe.listeners()[0].speed.x / (1.0f - 5.0f * dt);
    EXPECT_NEAR(heard[0].x, before * (1.0f - 5.0f * dt), 1e-4f);
    // From 6, losing a twelfth per frame, the speed is below 0.1 after about 48 frames, well
    // within 240.
    scene.driver.Step(240);
    EXPECT_EQ(swipe.listeners()[0].speed, Vector2()) << "stopped once at or below 0.1";
    EXPECT_EQ(heard.back(), Vector2());

    const size_t slowHeard = slow.size();
    swipe.RemoveListener(second);
    scene.driver.Step();
    EXPECT_EQ(slow.size(), slowHeard);
    EXPECT_EQ(swipe.listeners().size(), 1u);
}

TEST(SwipeEventCatcher, ListenersDecayAtTheirOwnRate) {
    InputScene scene;
    scene.Start([](engine::Container& c) { c.Bind<SwipeEventCatcher>().AsSingle().NonLazy(); });
    auto& swipe = scene.scene->Resolve<SwipeEventCatcher>();
    Vector2 fast;
    Vector2 slow;
    swipe.AddListener([&](Vector2 v) { fast = v; }, 5.0f, 0.1f);
    swipe.AddListener([&](Vector2 v) { slow = v; }, 1.0f, 0.1f);
    scene.script().Press(0, {500, 900}).Wait().Move(0, {500, 960}).Wait().Release(0);
    scene.driver.Step(3);
    scene.driver.Step(30);
    // Over 30 frames a drag of 5 keeps (1 - 5/60)^30, about 7 % of the speed, while a drag of 1
    // keeps about 60 %.
    EXPECT_LT(std::fabs(fast.y), std::fabs(slow.y));
    EXPECT_GT(slow.y, 0.0f);
}

// Bound without AsSingle, the controller is a new one on each request, so the one resolved here is
// kept. Its settings are assigned right away because Start throws without them.
struct Slide {
    Slide() {
        scene.Start([](engine::Container& c) { c.Bind<SlideControlController>(); });
        control = &scene.scene->Resolve<SlideControlController>();
        control->settings = &settings;
    }
    InputScene scene;
    SlideControlSettings::Settings settings;
    SlideControlController* control = nullptr;
};

TEST(SlideControlController, NeedsSettingsAndFallsBackFromNoUpdate) {
    InputScene scene;
    scene.Start([](engine::Container& c) { c.Bind<SlideControlController>(); });
    auto& control = scene.scene->Resolve<SlideControlController>();
    EXPECT_NE(&control, &scene.scene->Resolve<SlideControlController>()) << "a new one per request";
    try {
        control.Start(UpdateMethod::EveryFrame);
        FAIL() << "started without settings";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Settings can't be null. Assign before call Start.");
    }
    SlideControlSettings::Settings settings;
    // A refused Start leaves the control usable: with settings assigned, the same one starts.
    control.settings = &settings;
    engine::LogCapture log;
    control.Start(UpdateMethod::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't be used here. Default selected."));
    EXPECT_EQ(control.updateMethod, UpdateMethod::EveryFrame);
    EXPECT_TRUE(control.started);
}

TEST(SlideControlController, OffsetFollowsTheFingerFasterForQuickMovesAndClamps) {
    Slide slide;
    slide.control->Start(UpdateMethod::EveryFrame);
    slide.scene.script().Press(0, {540, 900}).Wait().Move(0, {550.8f, 900});
    slide.scene.driver.Step(2);
    // 1 % of the screen in one update: the factor is remapped from 0..1 to 1..10.
    const float raw = 10.8f / 1080.0f;
    // 0.01 * (1 + 9 * 0.01) = 0.0109, and the offset matches the delta because it began at 0.
    EXPECT_NEAR(slide.control->delta, raw * (1.0f + 9.0f * raw), 1e-5f);
    EXPECT_NEAR(slide.control->offset, slide.control->delta, 1e-6f);

    // The jump back across the full width is a raw step of -1 that counts tenfold, so -10. The
    // offset before it was about 2.7; the sum would be near -7.3 and is held at -4.
    slide.scene.script().Move(0, {1080, 900}).Wait().Move(0, {0, 900});
    slide.scene.driver.Step(3);
    EXPECT_FLOAT_EQ(slide.control->offset, -4.0f) << "clamped to the offset range";
}

TEST(SlideControlController, WithoutATouchDeltaEasesOutAndOffsetStays) {
    Slide slide;
    slide.control->Start(UpdateMethod::AfterFrame);
    slide.scene.script().Press(0, {540, 900}).Wait().Move(0, {640, 900}).Wait().Release(0);
    // Plays the press and the move only; the release is still queued and comes in the next step.
    slide.scene.driver.Step(2);
    const float offset = slide.control->offset;
    const float delta = slide.control->delta;
    ASSERT_GT(delta, 0.0f);
    slide.scene.driver.Step(2);
    EXPECT_LT(slide.control->delta, delta);
    EXPECT_GT(slide.control->delta, 0.0f);
    slide.scene.driver.Step(120);
    EXPECT_NEAR(slide.control->delta, 0.0f, 1e-4f);
    // The delta that fades after the lift is not added to the offset.
    EXPECT_FLOAT_EQ(slide.control->offset, offset);

    slide.control->Stop();
    slide.scene.script().Press(0, {540, 900}).Wait().Move(0, {900, 900});
    slide.scene.driver.Step(2);
    EXPECT_FLOAT_EQ(slide.control->offset, offset) << "a stopped control ignores the finger";
}

}  // namespace
