/*
 * Drives a virtual joystick with scripted touches and checks what its controller derives from
 * them: origin, deviation, and screen and world directions. The controller tests share a fixture
 * that binds settings and controller, counts down and up events and plays drags. The last test
 * adds a presenter, which passes the controller's state on to views and steered objects, and
 * recording agents that keep what they were told. Scripted touches take effect only when the
 * driver steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/FixedJoystickView.h"
#include "framework/input/IFixedJoystickWorldAgent.h"
#include "framework/input/IJoystickWorldAgent.h"
#include "framework/input/JoystickController.h"
#include "framework/input/JoystickPresenter.h"
#include "framework/input/JoystickSettings.h"
#include "framework/input/JoystickView.h"
#include "tests/framework/input/InputScene.h"

namespace {

using namespace OrvexCore::Game::Controls;
using engine::Vector2;
using engine::Vector3;

// What the presenter tells a steered object.
class RecordingWorldAgent : public IJoystickWorldAgent {
public:
    void JoystickStartUsing() override { using_ = true; }
    void JoystickStopUsing() override { using_ = false; }
    void UpdateJoystickDirection(Vector3 direction) override { last = direction; }
    // Starts as true so that the stop sent when the presenter is set up shows as a change to
    // false.
    bool using_ = true;
    Vector3 last;
};

class RecordingFixedWorldAgent : public IFixedJoystickWorldAgent {
public:
    explicit RecordingFixedWorldAgent(std::string id) : id_(std::move(id)) {}
    const std::string& id() const override { return id_; }
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override {}
    void UpdateJoystickDirection(Vector3 direction) override {
        last = direction;
        ++updates;
    }
    Vector3 last;
    // Counted so that a test can prove an agent with another id got no update at all.
    int updates = 0;

private:
    std::string id_;
};

// Builds a scene with one controller and counts its events. The handlers capture this, so the
// object must stay where it was built while the controller can still fire.
struct Joystick {
    explicit Joystick(JoystickSettings tuning = {}, float scale = 1.0f) : scene(scale), settings(tuning) {
        scene.Start([this](engine::Container& c) {
            c.BindInstance(settings);
            c.Bind<JoystickController>().AsSingle().NonLazy();
        });
        controller = &scene.scene->Resolve<JoystickController>();
        controller->onDown.On([this] { ++downs; });
        controller->onUp.On([this] { ++ups; });
    }
    // Presses at `from`, then moves to each point, a frame apart.
    void Drag(Vector2 from, const std::vector<Vector2>& path) {
        scene.script().Press(0, from);
        for (Vector2 p : path) scene.script().Wait().Move(0, p);
        // One frame for the press and one for each point, so a path of one point takes 2 steps.
        // The finger stays down afterwards; a test that wants it lifted has to script the release.
        scene.driver.Step(1 + static_cast<int>(path.size()));
    }

    InputScene scene;
    JoystickSettings settings;
    JoystickController* controller = nullptr;
    int downs = 0;
    int ups = 0;
};

TEST(JoystickController, ActsOnlyPastTheDeadZone) {
    Joystick stick;
    stick.Drag({500, 500}, {{504, 500}});
    // A press sets down at once, but enabled and the down event wait until the finger has left the
    // dead zone.
    EXPECT_TRUE(stick.controller->down);
    EXPECT_FALSE(stick.controller->enabled) << "4 pixels stay inside the 5 pixel dead zone";
    EXPECT_EQ(stick.downs, 0);
    // The limit itself counts as outside: exactly 5 pixels enables the stick.
    stick.scene.script().Move(0, {505, 500});
    stick.scene.driver.Step();
    EXPECT_TRUE(stick.controller->enabled);
    EXPECT_EQ(stick.downs, 1);
    stick.scene.script().Release(0);
    stick.scene.driver.Step();
    EXPECT_FALSE(stick.controller->down);
    EXPECT_FALSE(stick.controller->enabled);
    EXPECT_EQ(stick.ups, 1);
}

TEST(JoystickController, OriginFollowsAFingerBeyondTheRadiusScaledByTheCanvas) {
    Joystick stick({}, 2.0f);
    stick.Drag({500, 500}, {{600, 500}});
    // The radius of 40 canvas units is 80 pixels at scale 2 and the finger is 100 pixels out: 100
    // / 80 = 1.25. The origin is then pulled 20 pixels along, from 500 to 520, which leaves a
    // deviation of 80.
    EXPECT_NEAR(stick.controller->deviationNormalizedUnclamped, 1.25f, 1e-4f);
    EXPECT_NEAR(stick.controller->downPosition.x, 520.0f, 1e-3f) << "the finger stays 80 pixels away";
    EXPECT_NEAR(stick.controller->downPosition.y, 500.0f, 1e-3f);
    EXPECT_EQ(stick.downs, 2) << "once past the dead zone, once more for the moved origin";
    EXPECT_NEAR(stick.controller->deviation, 80.0f, 1e-3f);

    JoystickSettings stay;
    // Without following, the origin stays at the press although the finger is 20 pixels past the
    // radius.
    stay.followWhenOutside = false;
    Joystick fixed(stay, 2.0f);
    fixed.Drag({500, 500}, {{600, 500}});
    EXPECT_EQ(fixed.controller->downPosition, Vector2(500, 500));
}

TEST(JoystickController, StiffnessDecidesHowDeflectionScalesTheDirections) {
    struct Case {
        Stiffness stiffness;
        float normalized;
        float screenLength;
        float worldLength;
    };
    // The finger is 20 pixels from the origin and the radius is 40, so the raw deflection is 0.5.
    // None keeps it in both directions, Semi stretches the world direction to length 1 but leaves
    // the screen one at 0.5, and Full puts everything at 1, so the deviation reads 40 pixels
    // instead of 20.
    for (const Case& c : {Case{Stiffness::None, 0.5f, 0.5f, 0.5f}, Case{Stiffness::Semi, 0.5f, 0.5f, 1.0f},
                          Case{Stiffness::Full, 1.0f, 1.0f, 1.0f}}) {
        JoystickSettings tuning;
        tuning.stiffness = c.stiffness;
        Joystick stick(tuning);
        stick.Drag({500, 500}, {{500, 520}});
        const auto stiffness = static_cast<int>(c.stiffness);
        EXPECT_NEAR(stick.controller->deviationNormalized, c.normalized, 1e-4f) << stiffness;
        EXPECT_NEAR(stick.controller->screenDirection.magnitude(), c.screenLength, 1e-4f) << stiffness;
        EXPECT_NEAR(stick.controller->worldDirection.magnitude(), c.worldLength, 1e-4f) << stiffness;
        EXPECT_NEAR(stick.controller->deviation, 40.0f * c.normalized, 1e-3f) << stiffness;
    }
}

TEST(JoystickController, ScreenUpBecomesWorldForwardAndTheLastDirectionPointsBack) {
    JoystickSettings tuning;
    tuning.stiffness = Stiffness::Full;
    Joystick stick(tuning);
    EXPECT_EQ(stick.controller->lastScreenDirection, Vector2(0, -1)) << "the default direction at start";
    stick.Drag({500, 500}, {{500, 560}});
    // Screen (0, 1) maps to world (0, 0, 1): the screen's y becomes z, and world y stays 0.
    const Vector3 world = stick.controller->worldDirection;
    EXPECT_NEAR(world.x, 0.0f, 1e-5f);
    EXPECT_NEAR(world.y, 0.0f, 1e-5f);
    EXPECT_NEAR(world.z, 1.0f, 1e-5f);
    // Stored reversed: a drag towards (0, 1) leaves (0, -1).
    EXPECT_NEAR(stick.controller->lastScreenDirection.y, -1.0f, 1e-5f);
}

TEST(JoystickController, AnglesOutsideTheLimitsSnapToTheOppositeLimit) {
    JoystickSettings tuning;
    tuning.clampAngles = true;
    tuning.stiffness = Stiffness::Full;
    // Angles are counted from screen up with counter-clockwise positive, so this allows 45 degrees
    // to either side of it.
    tuning.angleMinMax = {-45.0f, 45.0f};
    struct Case {
        const char* what;
        Vector2 finger;
        Vector2 direction;
    };
    const float d = 0.70710678f;
    // A finger due right is at -90 and ends on the up-right diagonal; one due left is at 90 and
    // ends on the up-left one. Straight up is 0 and passes unchanged.
    for (const Case& c : {Case{"inside the limits", {500, 560}, {0, 1}},
                          Case{"right: clockwise past -45", {560, 500}, {d, d}},
                          Case{"left: counter-clockwise past 45", {440, 500}, {-d, d}}}) {
        Joystick stick(tuning);
        stick.Drag({500, 500}, {c.finger});
        EXPECT_NEAR(stick.controller->screenDirection.x, c.direction.x, 1e-4f) << c.what;
        EXPECT_NEAR(stick.controller->screenDirection.y, c.direction.y, 1e-4f) << c.what;
    }
}

TEST(JoystickController, ABlockerFreezesTheControlsUntilRemoved) {
    Joystick stick;
    stick.Drag({500, 500}, {{500, 520}});
    const Vector2 before = stick.controller->screenDirection;
    // Its address is the key for the block, so adding and removing need the same one.
    int blocker = 0;
    stick.scene.catcher->AddBlocker(&blocker);
    stick.scene.script().Move(0, {520, 500});
    stick.scene.driver.Step();
    EXPECT_EQ(stick.controller->screenDirection, before);
    stick.scene.catcher->RemoveBlocker(&blocker);
    // No new move is scripted here. The position the finger reached during the block is picked up
    // in the first frame after it, giving an x of 20 / 40 = 0.5.
    stick.scene.driver.Step();
    EXPECT_GT(stick.controller->screenDirection.x, 0.4f);

    // A finger lifted while blocked is let go of once the block ends.
    stick.scene.catcher->AddBlocker(&blocker);
    stick.scene.script().Release(0);
    // The lift has been played by now, yet down holds until a frame runs without the blocker.
    stick.scene.driver.Step(2);
    EXPECT_TRUE(stick.controller->down);
    stick.scene.catcher->RemoveBlocker(&blocker);
    stick.scene.driver.Step();
    EXPECT_FALSE(stick.controller->down);
    EXPECT_EQ(stick.scene.catcher->pointerCount(), 0);
}

TEST(JoystickController, StatesSwitchAJoystickThatDoesNotStartActive) {
    JoystickSettings tuning;
    tuning.activateAtStart = false;
    // The list is split at the comma and the space after it is dropped, so "Boss" is found without
    // one.
    tuning.activateOnState = "Play, Boss";
    tuning.deactivateOnState = "Win";
    Joystick stick(tuning);
    EXPECT_FALSE(stick.controller->isActive());
    EXPECT_TRUE(stick.controller->HasActivationState("Boss"));
    EXPECT_TRUE(stick.controller->HasDeactivationState("Win"));
    stick.Drag({500, 500}, {{500, 560}});
    EXPECT_FALSE(stick.controller->down) << "an inactive joystick ignores touches";
    // The ignored finger is lifted before activation, so that the next drag begins with a new
    // press.
    stick.scene.script().Release(0);
    stick.scene.driver.Step(2);
    stick.controller->Activate();
    stick.Drag({500, 500}, {{500, 560}});
    EXPECT_TRUE(stick.controller->enabled);
}

TEST(JoystickPresenter, TellsEachKindOfAgentWhatItNeeds) {
    InputScene scene;
    JoystickSettings settings;
    auto* viewRect = engine::RectTransform::Create(scene.engine, "Joystick", scene.canvas->rectTransform());
    auto* knob = engine::RectTransform::Create(scene.engine, "Knob", viewRect);
    auto* view = viewRect->gameObject().AddComponent<JoystickView>();
    view->_pointer = knob;
    view->radius = 40.0f;
    auto* fixedRect = engine::RectTransform::Create(scene.engine, "Fixed", scene.canvas->rectTransform());
    // Anchored and pivoted at the bottom left with a size of 200, the fixed stick covers 0 to 200
    // on both axes: (600, 900) is outside it and (100, 100) inside.
    fixedRect->SetAnchors({0, 0}, {0, 0});
    fixedRect->SetPivot({0, 0});
    fixedRect->SetSizeDelta({200, 200});
    auto* fixedKnob = engine::RectTransform::Create(scene.engine, "FixedKnob", fixedRect);
    auto* fixed = fixedRect->gameObject().AddComponent<FixedJoystickView>();
    fixed->_bounds = fixedRect;
    fixed->_pointer = fixedKnob;
    fixed->_id = "left";
    fixed->radius = 40.0f;
    RecordingWorldAgent world;
    RecordingFixedWorldAgent steeredLeft("left");
    RecordingFixedWorldAgent steeredRight("right");

    scene.Start([&](engine::Container& c) {
        c.BindInstance(settings);
        c.Bind<IJoystickAgent>().FromInstance(*view);
        c.Bind<IJoystickAgent>().FromInstance(*fixed);
        c.Bind<IJoystickAgent>().FromInstance(world);
        c.Bind<IJoystickAgent>().FromInstance(steeredLeft);
        c.Bind<IJoystickAgent>().FromInstance(steeredRight);
        c.Bind<JoystickController>().AsSingle().NonLazy();
        c.Bind<JoystickPresenter>().AsSingle().NonLazy();
    });
    EXPECT_FALSE(viewRect->gameObject().activeSelf()) << "every agent starts stopped";
    EXPECT_FALSE(world.using_);

    scene.script().Press(0, {600, 900}).Wait().Move(0, {620, 900});
    scene.driver.Step(2);
    EXPECT_TRUE(viewRect->gameObject().activeSelf());
    // The view moves to where the finger went down, and the knob shows the offset from there: 20
    // of 40 pixels is 0.5.
    EXPECT_EQ(viewRect->position().x, 600.0f);
    EXPECT_NEAR(knob->anchoredPosition().x, 20.0f, 1e-3f) << "half deflection of a 40 unit radius";
    EXPECT_TRUE(world.using_);
    EXPECT_NEAR(world.last.x, 0.5f, 1e-4f);
    EXPECT_EQ(steeredLeft.updates, 0) << "the press began outside the fixed joystick";
    scene.script().Release(0);
    scene.driver.Step();
    EXPECT_FALSE(viewRect->gameObject().activeSelf());
    EXPECT_FALSE(world.using_);

    // A press inside the fixed joystick's bounds moves its knob and steers what has its id ...
    auto& presenter = scene.scene->Resolve<JoystickPresenter>();
    // Replacing the list keeps the floating view and the plain world agent out of the second
    // press.
    presenter.agents = {fixed, &steeredLeft, &steeredRight};
    scene.script().Wait().Press(0, {100, 100}).Wait().Move(0, {100, 140});
    // Three frames: an empty one, the press, and the move of 40 pixels, a full deflection that
    // puts the knob at 40 and world z at 1.
    scene.driver.Step(3);
    EXPECT_NEAR(fixedKnob->anchoredPosition().y, 40.0f, 1e-3f);
    EXPECT_GT(steeredLeft.updates, 0);
    EXPECT_NEAR(steeredLeft.last.z, 1.0f, 1e-4f);
    EXPECT_EQ(steeredRight.updates, 0) << "another id";
    // ... and the fixed knob goes home over 0.3 s after the lift.
    scene.script().Release(0);
    scene.driver.RunSeconds(0.35);
    EXPECT_NEAR(fixedKnob->anchoredPosition().y, 0.0f, 1e-3f);
}

}  // namespace
