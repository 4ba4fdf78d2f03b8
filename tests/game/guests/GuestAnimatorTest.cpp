/*
 * Checks how a guest's look turns walking, stopping, forced walking and exercise triggers into the
 * animator parameters of a character figure. The fixture puts the look and its animator on a model
 * below the object that moves, and gives the movement the look to drive. Calls come either
 * directly on the look or through the movement, and the results are read back from the animator at
 * once, without running a frame.
 */
#include "game/guests/GuestAnimator.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/CharacterFigure.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "game/characters/NpcMovement.h"

namespace hotel {
namespace {

// A look under a guest's movement, as the guest templates build it.
struct GuestAnimatorTest : ::testing::Test {
    // Declared ahead of the driver because members are built in order and the driver takes a
    // reference to it.
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    NpcMovement* movement = nullptr;
    engine::Animator* animator = nullptr;
    GuestAnimator* look = nullptr;

    GuestAnimatorTest() {
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* root = engine.CreateGameObject("Guest");
        movement = root->AddComponent<NpcMovement>();
        // The scene has no upgrades controller, so the speed must not be looked up from one.
        movement->_speedFromUpgrade = false;
        engine::GameObject* model = engine.CreateGameObject("Model", &root->transform());
        animator = model->AddComponent<engine::Animator>();
        look = model->AddComponent<GuestAnimator>();
        look->_animator = animator;
        look->_walkingParam = "Walking";
        // This link is what lets ForceWalk and ForceStop on the movement reach the look.
        movement->_animator = look;
    }
    float Speed() const { return animator->GetFloat(engine::CharacterFigure::kSpeed); }
    bool Pose(const char* name) const { return animator->GetBool(name); }
};

TEST_F(GuestAnimatorTest, WalkingDrivesTheFiguresSpeedAndAForcedWalkIsARunOnTheSpot) {
    look->Walk();
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    EXPECT_FALSE(Pose(engine::CharacterFigure::kRun));
    look->Stop();
    EXPECT_FLOAT_EQ(Speed(), 0.0f);
    movement->ForceWalk();
    EXPECT_FLOAT_EQ(Speed(), 0.0f) << "no stride on a treadmill";
    EXPECT_TRUE(Pose(engine::CharacterFigure::kRun));
    // The forced walk is lifted before the look is told to stop; the run pose is checked after
    // both.
    movement->ForceStop();
    look->Stop();
    EXPECT_FALSE(Pose(engine::CharacterFigure::kRun));
}

TEST_F(GuestAnimatorTest, ARestingLookLiesWhileItStandsAndTheExerciseTriggersHoldTheExercisePose) {
    // Set in this test alone, so the look in the other test has no rest pose assigned when it
    // stops.
    look->_restParam = engine::CharacterFigure::kLie;
    look->Stop();
    EXPECT_TRUE(Pose(engine::CharacterFigure::kLie));
    look->Walk();
    EXPECT_FALSE(Pose(engine::CharacterFigure::kLie)) << "it gets up to walk";

    // No frame runs before the checks, so the look has to answer inside the SetTrigger call: it
    // raises the pose and uses up the trigger.
    animator->SetTrigger("StartExercise");
    EXPECT_TRUE(Pose(engine::CharacterFigure::kExercise));
    EXPECT_FALSE(animator->IsTriggerSet("StartExercise")) << "the trigger is taken";
    animator->SetTrigger("StopExercise");
    EXPECT_FALSE(Pose(engine::CharacterFigure::kExercise));
}

}  // namespace
}  // namespace hotel
