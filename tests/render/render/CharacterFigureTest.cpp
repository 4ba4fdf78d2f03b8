/*
 * Poses a CharacterFigure through its Animator's parameters and measures the limbs that result.
 * The fixture puts both components on one object at the origin and steps once, so the tests start
 * with a built body. Each test sets a float or bool parameter, steps some frames and reads limb
 * directions or heights, since the poses are animated over time and not set at once.
 */
#include "engine/render/CharacterFigure.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"

namespace engine {
namespace {

class CharacterFigureTest : public ::testing::Test {
protected:
    CharacterFigureTest() : driver(engine) {
        GameObject* guest = engine.CreateGameObject("Guest");
        animator = guest->AddComponent<Animator>();
        figure = guest->AddComponent<CharacterFigure>();
        driver.Step();
    }

    // Where a limb points, in the figure's own space (its object stands at the origin facing +z).
    static Vector3 Pointing(const Transform* limb) { return limb->rotation() * Vector3::down(); }

    Engine engine;
    HeadlessDriver driver;
    Animator* animator = nullptr;
    CharacterFigure* figure = nullptr;
};

TEST_F(CharacterFigureTest, BuildsABodyWithAHandsAnchorAndABlobShadow) {
    ASSERT_NE(figure->hands(), nullptr);
    EXPECT_NE(figure->GetComponent<BlobShadow>(), nullptr);
    EXPECT_NEAR(figure->head()->position().y, figure->height() * 0.88f, 0.1f);
    EXPECT_GT(figure->hands()->position().z, 0.2f) << "the anchor is in front of the chest";
}

TEST_F(CharacterFigureTest, WalkingSwingsTheLegsInTurnAndBobsTheCarriedStack) {
    animator->SetFloat(CharacterFigure::kSpeed, 1.0f);
    float lowest = 1e9f, highest = -1e9f;
    bool leftAhead = false, rightAhead = false;
    for (int i = 0; i < 90; ++i) {
        driver.Step();
        const float y = figure->hands()->position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        const float left = Pointing(figure->leftLeg()).z, right = Pointing(figure->rightLeg()).z;
        // Both legs have to be swung in opposite directions in the same frame. Seeing each side
        // ahead once within the 90 frames proves that they alternate.
        if (left > 0.3f && right < -0.3f) leftAhead = true;
        if (right > 0.3f && left < -0.3f) rightAhead = true;
    }
    EXPECT_TRUE(leftAhead);
    EXPECT_TRUE(rightAhead);
    EXPECT_GT(highest - lowest, 0.02f);

    animator->SetFloat(CharacterFigure::kSpeed, 0.0f);
    driver.Step(60);
    EXPECT_NEAR(Pointing(figure->leftLeg()).z, 0.0f, 0.02f) << "standing still";
}

TEST_F(CharacterFigureTest, PosesFollowTheBoolParameters) {
    struct Case {
        const char* parameter;
        std::function<bool(const CharacterFigure&)> holds;
    };
    const Case cases[] = {
        {CharacterFigure::kCarry,
         [](const CharacterFigure& f) {
             return Pointing(f.leftArm()).z > 0.9f && Pointing(f.rightArm()).z > 0.9f;
         }},
        {CharacterFigure::kLie,
         [](const CharacterFigure& f) { return f.head()->position().y < f.height() * 0.3f; }},
        {CharacterFigure::kPay, [](const CharacterFigure& f) { return Pointing(f.rightArm()).z > 0.7f; }},
    };
    // Each pose is released and checked to be gone before the next begins, so one pose cannot make
    // the check of another pass. The 45 frames give it time to settle both ways.
    for (const Case& c : cases) {
        animator->SetBool(c.parameter, true);
        driver.Step(45);
        EXPECT_TRUE(c.holds(*figure)) << c.parameter;
        animator->SetBool(c.parameter, false);
        driver.Step(45);
        EXPECT_FALSE(c.holds(*figure)) << c.parameter << " released";
    }
}

TEST_F(CharacterFigureTest, ExerciseLiftsTheArmsOverheadAndRunningMovesTheLegsOnTheSpot) {
    animator->SetBool(CharacterFigure::kExercise, true);
    bool overhead = false;
    // Stops at the first frame with the left arm nearly upright, as the exercise moves and the arm
    // need not be up at a given frame.
    for (int i = 0; i < 120 && !overhead; ++i) {
        driver.Step();
        overhead = Pointing(figure->leftArm()).y > 0.8f;
    }
    EXPECT_TRUE(overhead);
    animator->SetBool(CharacterFigure::kExercise, false);

    animator->SetBool(CharacterFigure::kRun, true);
    const Vector3 standing = figure->transform().position();
    float swing = 0.0f;
    for (int i = 0; i < 60; ++i) {
        driver.Step();
        // The absolute value accepts a swing to either side; more than 0.5 means the leg went
        // beyond 30 degrees.
        swing = std::max(swing, std::abs(Pointing(figure->leftLeg()).z));
    }
    EXPECT_GT(swing, 0.5f);
    // Only the limbs may move: the object itself must be exactly where it was, since running on
    // the spot is no locomotion.
    EXPECT_EQ(figure->transform().position(), standing);
}

}  // namespace
}  // namespace engine
