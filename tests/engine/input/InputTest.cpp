/*
 * Plays scripted events into Input and checks the state it reports after each BeginFrame. The
 * fixture registers one ScriptedInput as a source; tests queue presses, moves, keys, axes and app
 * events on it, with Wait separating the frames, and each BeginFrame then consumes one frame of
 * the script. Changes that would hide each other within a frame, such as a press and its release,
 * are spread over later frames so that each can be observed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

struct InputTest : ::testing::Test {
    Input input;
    // Shared with input through AddSource, so a test can go on queuing events after the source is
    // registered.
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();

    InputTest() { input.AddSource(script); }

    PointerPhase PhaseOf(int id) {
        // EXPECT_NE records a failure without leaving the function, so a missing pointer still
        // needs a return value instead of a null dereference.
        const Pointer* p = input.FindPointer(id);
        EXPECT_NE(p, nullptr) << "pointer " << id;
        return p ? p->phase : PointerPhase::Cancelled;
    }
};

TEST_F(InputTest, PointerGoesThroughItsPhasesFrameByFrame) {
    script->Press(3, {100, 200}).Wait().Wait().Move(3, {130, 160}).Wait().Release(3);
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(3), PointerPhase::Began);
    EXPECT_EQ(input.FindPointer(3)->position, Vector2(100, 200));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(3), PointerPhase::Stationary);
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(3), PointerPhase::Moved);
    // The delta is the step from the last position, 130 - 100 = 30 and 160 - 200 = -40, while
    // pressPosition stays where the press began.
    EXPECT_EQ(input.FindPointer(3)->delta, Vector2(30, -40));
    EXPECT_EQ(input.FindPointer(3)->pressPosition, Vector2(100, 200));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(3), PointerPhase::Ended);
    EXPECT_EQ(input.FindPointer(3)->delta, Vector2(0, 0));
    input.BeginFrame();
    // An ended pointer can be looked up for the one frame that reports Ended, and is gone in the
    // next.
    EXPECT_EQ(input.FindPointer(3), nullptr);
    EXPECT_EQ(input.pointerCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsBeganThenEnded) {
    // All four events fall in one frame. The move is merged into the Began frame, hence x = 12,
    // the release is held back to the second frame, and the second press to the third.
    script->Press(0, {10, 10}).Move(0, {12, 10}).Release(0).Press(0, {50, 50});
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(0), PointerPhase::Began);
    EXPECT_EQ(input.FindPointer(0)->position, Vector2(12, 10));
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(0), PointerPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(PhaseOf(0), PointerPhase::Began) << "the second press waits for the first release";
    EXPECT_EQ(input.FindPointer(0)->position, Vector2(50, 50));
}

TEST_F(InputTest, MouseIsAPointerWhileItsButtonIsHeld) {
    script->Move(Input::MousePointerId, {5, 6})
        .Wait()
        .Press(Input::MousePointerId, {7, 8})
        .Wait()
        .Release(Input::MousePointerId);
    input.BeginFrame();
    EXPECT_EQ(input.pointerCount(), 0) << "hovering is not a press";
    EXPECT_EQ(input.mousePosition(), Vector2(5, 6));
    input.BeginFrame();
    EXPECT_TRUE(input.mouseButtonDown());
    EXPECT_TRUE(input.FindPointer(Input::MousePointerId)->isMouse);
    // No key is down here: the mouse press alone makes anyKeyDown true.
    EXPECT_TRUE(input.anyKeyDown());
    input.BeginFrame();
    EXPECT_TRUE(input.mouseButtonUp());
    EXPECT_FALSE(input.mouseButtonHeld());
}

TEST_F(InputTest, KeysReportHeldDownAndUpWithQuickTapsSplitAcrossFrames) {
    script->HoldKey(KeyCode::Space)
        .Wait()
        .Wait()
        .ReleaseKey(KeyCode::Space)
        .HoldKey(KeyCode::E)
        .ReleaseKey(KeyCode::E);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.anyKeyDown());
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.anyKeyDown());
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    // E is pressed and released in the same scripted frame, so its down is reported now and its up
    // in the next frame.
    EXPECT_TRUE(input.GetKeyDown(KeyCode::E));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::E));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::E));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, KeyboardAxesAreRawAndOppositeKeysCancel) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{KeyCode::D}, 1, 0},
        {{KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A, KeyCode::LeftArrow}, -1, 0},
        {{KeyCode::A, KeyCode::D}, 0, 0},
        {{KeyCode::W, KeyCode::RightArrow}, 1, 1},
        {{KeyCode::S}, 0, -1},
        {{KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::A}, -1, 0},
    };
    // Holds the keys of the previous case, so that they can be released before the next case
    // starts.
    std::set<KeyCode> held;
    for (const Case& c : cases) {
        for (KeyCode k : held) script->ReleaseKey(k);
        // Puts the releases in the first of the two frames below and the presses in the second. A
        // key used by neighbouring cases, such as A in the fourth and fifth, is thus let go before
        // it is pressed again.
        script->Wait();
        for (KeyCode k : c.held) script->HoldKey(k);
        held = {c.held.begin(), c.held.end()};
        input.BeginFrame();
        input.BeginFrame();
        EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal) << "case " << (&c - cases.data());
        EXPECT_EQ(input.GetAxis("Vertical"), c.vertical) << "case " << (&c - cases.data());
    }
}

TEST_F(InputTest, AxisOverrideWinsOverKeysUntilCleared) {
    // D alone would give 1, so reading -0.25 shows that the override replaces the keys and is not
    // added to them. D stays held, which is why the axis returns to 1 once the override is
    // cleared.
    script->HoldKey(KeyCode::D).SetAxis("Horizontal", -0.25f).SetAxis("Vertical", 3.0f);
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.25f);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f) << "clamped";
    script->ClearAxis("Horizontal");
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
}

TEST_F(InputTest, UnknownAxisLogsOnceAndReadsZero) {
    // Must exist before the first GetAxis, since only that read logs the error.
    LogCapture log;
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Jump"));
}

TEST_F(InputTest, LosingFocusReleasesKeysAndCancelsPointers) {
    // LoseFocus and the press of A share the second frame, so their order matters: the loss drops
    // W and pointer 1, and A, coming after it, stays held.
    script->HoldKey(KeyCode::W).Press(1, {1, 1}).Wait().LoseFocus().HoldKey(KeyCode::A);
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
    EXPECT_EQ(PhaseOf(1), PointerPhase::Cancelled);
    EXPECT_TRUE(input.GetKey(KeyCode::A)) << "keys pressed after the focus came back count";
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, HidingAndShowingTheAppInOneFrameIsSeenHiddenForAFrame) {
    using E = InputEvent;
    // The first three changes are due in one frame and take three frames to show. The last
    // AppShown is due in the third frame, when the second AppHidden is only just showing, so it
    // appears in the fourth.
    script->Push(E::AppHidden()).Push(E::AppShown()).Push(E::AppHidden()).Wait(2).Push(E::AppShown());
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        input.BeginFrame();
        seen.push_back(input.appHidden());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}))
        << "each change is seen for a frame, in the order it happened";
}

TEST_F(InputTest, BadEventsAreLoggedAndLeaveTheStateAlone) {
    LogCapture log;
    // The valid size goes into the first frame, so the second can show that it survives. The zero
    // width, the NaN position and the NaN axis value there each log one error, which makes three.
    script->SetScreenSize({720, 1280})
        .Wait()
        .SetScreenSize({0, 100})
        .Press(2, {NAN, 4})
        .SetAxis("Horizontal", NAN);
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_EQ(input.screenSize(), Vector2(720, 1280));
    EXPECT_EQ(input.pointerCount(), 0);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(InputTest, ScriptedPathSpreadsMovesOverFrames) {
    script->Press(0, {0, 0}).Wait().MoveOver(0, {30, 0}, 3).Wait().Release(0);
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        input.BeginFrame();
        xs.push_back(input.FindPointer(0)->position.x);
    }
    // The press shows 0, the path of 30 over 3 frames adds 10 in each, and the release frame keeps
    // the last position.
    EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 30, 30}));
    EXPECT_EQ(PhaseOf(0), PointerPhase::Ended);
    EXPECT_EQ(script->pendingFrames(), 0);
}

}  // namespace
}  // namespace engine
