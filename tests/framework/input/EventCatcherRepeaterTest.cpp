/*
 * Plays a guide hand through one long sequence: hide, show, move, tap, move back and hide. The
 * steps build on each other, each starting from the state the one before left, and simulated time
 * is run before an animation's end state is checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/input/EventCatcherRepeater.h"
#include "tests/framework/input/InputScene.h"

namespace {

using namespace OrvexCore::Game::Controls;

TEST(EventCatcherRepeater, ShowsMovesAndTapsWithTheCircleFlashing) {
    InputScene scene;
    auto* rect = engine::RectTransform::Create(scene.engine, "Hand", scene.canvas->rectTransform());
    auto* group = rect->gameObject().AddComponent<engine::CanvasGroup>();
    auto* hand = engine::RectTransform::Create(scene.engine, "HandImage", rect)
                     ->gameObject()
                     .AddComponent<engine::Image>();
    auto* circle = engine::RectTransform::Create(scene.engine, "Circle", rect)
                       ->gameObject()
                       .AddComponent<engine::Image>();
    auto* repeater = rect->gameObject().AddComponent<EventCatcherRepeater>();
    repeater->_canvasGroup = group;
    repeater->_imgHand = hand;
    repeater->_imgCircle = circle;
    repeater->_defaultFromPosition = {100, 100};
    // The group and both images are assigned before Init, which leaves the circle switched off
    // until a tap.
    repeater->Init(nullptr);
    EXPECT_FALSE(circle->gameObject().activeSelf());

    // Without animation the object is off as soon as the call returns. The animated Show switches
    // it on at once and has the alpha at 1 within 0.2 s.
    repeater->Hide(false);
    EXPECT_FALSE(rect->gameObject().activeSelf());
    repeater->Show(true);
    EXPECT_TRUE(rect->gameObject().activeSelf());
    scene.driver.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    repeater->MoveToFromDefault({300, 500}, 0.5f);
    // The jump to the default position happens within the call, before a frame has run; the travel
    // starts from there.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(100, 100));
    scene.driver.RunSeconds(0.55);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(300, 500));

    int touches = 0;
    // The callback runs once per tap, and by 0.64 s the hand is back at full size with the circle
    // off again.
    repeater->Touch([&] { ++touches; });
    EXPECT_TRUE(circle->gameObject().activeSelf());
    scene.driver.RunSeconds(0.14);
    EXPECT_LT(hand->transform().localScale().x, 1.0f) << "the hand presses down";
    scene.driver.RunSeconds(0.5);
    EXPECT_EQ(touches, 1);
    EXPECT_FLOAT_EQ(hand->transform().localScale().x, 1.0f);
    EXPECT_FALSE(circle->gameObject().activeSelf());

    repeater->MoveToDefault(0.2f);
    scene.driver.RunSeconds(0.25);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(100, 100));
    repeater->Hide(true);
    scene.driver.RunSeconds(0.2);
    EXPECT_FALSE(rect->gameObject().activeSelf());
}

}  // namespace
