/*
 * Drives a floating joystick with scripted pointers and checks its axes, base and knob after
 * stepped frames. A press puts the base under the finger, later moves are measured from that base,
 * and letting go hides the stick and zeroes the axes. Script calls queue input and Wait moves on
 * to the next frame, so the number of driver steps has to match the script.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FloatingJoystick.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine {
namespace {

// A joystick with a radius of 100 pixels on a 1000 x 2000 screen.
struct FloatingJoystickTest : testing::UITestScene {
    FloatingJoystick* stick = engine.CreateGameObject("Joystick")->AddComponent<FloatingJoystick>();

    void ExpectAxes(Vector2 expected, const char* what) {
        EXPECT_NEAR(stick->Horizontal(), expected.x, 1e-5f) << what;
        EXPECT_NEAR(stick->Vertical(), expected.y, 1e-5f) << what;
    }
};

TEST_F(FloatingJoystickTest, AxesFollowTheFingerAroundWhereItLanded) {
    struct Case {
        const char* what;
        std::vector<Vector2> path;
        Vector2 axes;
        Vector2 base;
    };
    // Axes are the finger's offset from the base divided by the radius. At (800, 400) the finger
    // is 300 from the base, so the base follows to (700, 400), 100 behind it; returning to that
    // point reads zero.
    const std::vector<Case> cases = {
        {"dead centre", {}, {0, 0}, {500, 400}},
        {"half right", {{550, 400}}, {0.5f, 0}, {500, 400}},
        {"on the rim", {{500, 500}}, {0, 1}, {500, 400}},
        {"diagonal", {{440, 320}}, {-0.6f, -0.8f}, {500, 400}},
        {"beyond the rim drags the base", {{800, 400}}, {1, 0}, {700, 400}},
        {"back to where the base went", {{800, 400}, {700, 400}}, {0, 0}, {700, 400}},
        {"round the base after it moved", {{500, 800}, {450, 700}}, {-0.5f, 0}, {500, 700}},
    };
    for (const Case& c : cases) {
        script->Press(0, {500, 400});
        for (Vector2 p : c.path) script->Wait().Move(0, p);
        // One frame for the press and one for each Wait; the release then gets a frame of its own,
        // so the next case starts with no finger down.
        driver.Step(1 + static_cast<int>(c.path.size()));
        Vector2 finger = c.path.empty() ? Vector2(500, 400) : c.path.back();
        EXPECT_TRUE(stick->visible()) << c.what;
        ExpectAxes(c.axes, c.what);
        EXPECT_EQ(stick->basePosition(), c.base) << c.what;
        EXPECT_EQ(stick->knobPosition(), finger) << c.what;
        script->Release(0);
        driver.Step();
        EXPECT_FALSE(stick->visible()) << c.what;
        ExpectAxes({0, 0}, c.what);
    }
}

TEST_F(FloatingJoystickTest, ReleaseCancelAndDisablingLetGo) {
    script->Press(0, {300, 300}).Wait().Move(0, {300, 350}).Wait().Cancel(0);
    driver.Step(2);
    ExpectAxes({0, 0.5f}, "held");
    driver.Step();
    ExpectAxes({0, 0}, "cancelled");
    EXPECT_FALSE(stick->pointerId().has_value());

    script->Press(Input::MousePointerId, {300, 300}).Wait().Move(Input::MousePointerId, {200, 300});
    driver.Step(2);
    ExpectAxes({-1, 0}, "the mouse steers like a finger");
    // No step comes between this and the check, so deactivating has to zero the axes by itself.
    stick->gameObject().SetActive(false);
    ExpectAxes({0, 0}, "deactivated");
    stick->gameObject().SetActive(true);
    driver.Step();
    EXPECT_FALSE(stick->visible()) << "the held mouse is not taken again";
}

TEST_F(FloatingJoystickTest, OnlyFreePressesInTheLowerAreaStartIt) {
    Canvas* canvas = MakeCanvas("HUD");
    MakeImage("ShopButton", canvas->transform(), {0, 0}, {200, 200});

    // The screen is 2000 high, so the area ends at 1200: 1300 is outside and 1100 inside. Refused
    // fingers stay down and do not block a later one.
    script->Press(0, {500, 1300});
    driver.Step();
    EXPECT_FALSE(stick->visible()) << "above the lower 60%";
    script->Press(1, {100, 100});
    driver.Step();
    EXPECT_FALSE(stick->visible()) << "over other UI";
    script->Press(2, {500, 1100});
    driver.Step();
    EXPECT_EQ(stick->pointerId(), 2);
    script->Press(3, {600, 600}).Move(2, {500, 1150});
    driver.Step();
    EXPECT_EQ(stick->pointerId(), 2) << "a second finger does not take over";
    ExpectAxes({0, 0.5f}, "first finger");
}

TEST_F(FloatingJoystickTest, RadiusScalesWithTheCanvas) {
    Canvas* canvas = MakeCanvas("HUD");
    canvas->gameObject().AddComponent<CanvasScaler>();
    stick->transform().SetParent(&canvas->transform());
    script->SetScreenSize({540, 960}).Press(0, {200, 200}).Wait().Move(0, {225, 200});
    driver.Step(2);
    // The radius of 100 at a scale of 540 / 1080 gives 50.
    EXPECT_FLOAT_EQ(stick->radiusPixels(), 50);
    ExpectAxes({0.5f, 0}, "25 px on a 50 px radius");
}

}  // namespace
}  // namespace engine
