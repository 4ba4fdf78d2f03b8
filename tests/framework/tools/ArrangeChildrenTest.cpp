/*
 * Checks where the circle, grid and line arrangers put the children of a group by reading local
 * positions after a layout pass. Tests build a parent with parked children through the fixture,
 * set the arranger's options and then call Validate, which applies them. Angles run from +Z
 * towards +X, so a child at angle a sits at radius times (sin a, cos a) in x and z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/tools/ArrangeUtils.h"
#include "framework/tools/CircleArrangeChildren.h"
#include "framework/tools/GridArrangeChildren.h"
#include "framework/tools/LineArrangeChildren.h"

namespace {

using engine::Vector3;
using OrvexCore::Tools::CircleArrangeChildren;
using OrvexCore::Tools::GridArrangeChildren;
using OrvexCore::Tools::LineArrangeChildren;

// The tolerance absorbs float rounding in the trigonometry, where the cosine of 90 degrees is tiny
// but not exactly zero.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// An arranger on a parent with `count` children, each parked somewhere recognisable.
struct Arrangement : ::testing::Test {
    // The children exist before the arranger is added, and their creation order is the index order
    // that Local reads back.
    template <class T>
    T* Make(int count) {
        engine::GameObject* parent = engine.CreateGameObject("Group");
        for (int i = 0; i < count; ++i) {
            engine.CreateGameObject("Child", &parent->transform())->transform().SetLocalPosition(kParked);
        }
        return parent->AddComponent<T>();
    }
    Vector3 Local(const engine::Component* arranger, int i) const {
        return arranger->transform().GetChild(i)->localPosition();
    }

    // Non-zero on each axis, so an untouched child cannot be mistaken for one placed at the
    // origin.
    static constexpr Vector3 kParked{9, 9, 9};
    // The member shares the namespace's name; engine::X still resolves because lookup before ::
    // ignores variables.
    engine::Engine engine;
};

// Four children share 360 degrees, 90 each. Child 1 lands on +X although reverse is set, so the
// flag does not turn equal steps round.
TEST_F(Arrangement, EqualStepsSpreadTheChildrenFromThePlusZSide) {
    auto* circle = Make<CircleArrangeChildren>(4);
    circle->SetRadius(2);
    circle->SetEqualStep(true);
    circle->SetReverse(true);
    circle->Validate();

    ExpectNear(Local(circle, 0), {0, 0, 2});
    ExpectNear(Local(circle, 1), {2, 0, 0});
    ExpectNear(Local(circle, 2), {0, 0, -2});
    ExpectNear(Local(circle, 3), {-2, 0, 0});
}

// With a fixed step, reverse subtracts: child 1 stands at 90 - 30 = 60 degrees. The offset is
// added after the circle is worked out, so child 0 goes from (1, 0, 0) to (2, 0.5, -1).
TEST_F(Arrangement, AFixedStepRunsBackwardsWhenReversedAndTheOffsetMovesEveryone) {
    auto* circle = Make<CircleArrangeChildren>(2);
    circle->SetRadius(1);
    circle->SetEqualStep(false);
    circle->SetStep(30);
    circle->SetReverse(true);
    circle->SetAngleOffset(90);
    circle->SetOffset({1, 0.5f, -1});
    circle->Validate();

    const float angle = 60.0f * engine::Mathf::Deg2Rad;
    ExpectNear(Local(circle, 0), {2, 0.5f, -1});
    ExpectNear(Local(circle, 1), {std::sin(angle) + 1, 0.5f, std::cos(angle) - 1});
}

// The child stands at (3, 0, 0). Align::Out turns its forward to -X, towards the centre, and
// Align::In turns it to +X, away from it. None must put the forward back to +Z, not keep the last
// facing.
TEST_F(Arrangement, AlignedChildrenFaceTowardsOrAwayFromTheCentre) {
    auto* circle = Make<CircleArrangeChildren>(1);
    circle->SetRadius(3);
    circle->SetAngleOffset(90);
    engine::Transform& child = *circle->transform().GetChild(0);

    circle->SetAlign(CircleArrangeChildren::Align::Out);
    circle->Validate();
    ExpectNear(child.forward(), {-1, 0, 0});

    circle->SetAlign(CircleArrangeChildren::Align::In);
    circle->Validate();
    ExpectNear(child.forward(), {1, 0, 0});

    circle->SetAlign(CircleArrangeChildren::Align::None);
    circle->Validate();
    ExpectNear(child.forward(), {0, 0, 1});
}

// No step is set, so the defaults have to spread eight children 45 degrees apart. Subtracting that
// ideal point leaves the noise, which is bounded on each axis by plus or minus the jiggle.
TEST_F(Arrangement, JiggleStaysWithinItsRangeAndChangesWithEachValidation) {
    auto* circle = Make<CircleArrangeChildren>(8);
    circle->SetRadius(5);
    circle->SetOffsetJiggle({0.5f, 0, 0.25f});
    circle->Validate();
    std::vector<Vector3> first;
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * static_cast<float>(i) * engine::Mathf::Deg2Rad;
        const Vector3 noise = Local(circle, i) - Vector3(std::sin(angle) * 5, 0, std::cos(angle) * 5);
        EXPECT_LE(std::fabs(noise.x), 0.5f + 1e-4f);
        EXPECT_NEAR(noise.y, 0.0f, 1e-6f);
        EXPECT_LE(std::fabs(noise.z), 0.25f + 1e-4f);
        first.push_back(Local(circle, i));
    }
    circle->Validate();
    int moved = 0;
    // Counts children that moved further than 1e-4. One is enough, since a random offset may come
    // out nearly the same twice.
    for (int i = 0; i < 8; ++i) moved += (Local(circle, i) - first[i]).sqrMagnitude() > 1e-8f ? 1 : 0;
    EXPECT_GT(moved, 0);
}

TEST_F(Arrangement, ACircleWithoutChildrenDoesNothing) {
    auto* circle = Make<CircleArrangeChildren>(0);
    circle->Validate();
    EXPECT_EQ(circle->transform().childCount(), 0);
}

// GapV spaces the columns along x and GapH the rows along z: child 5 is column 2 of row 1, so x =
// 1 + 2 * 2 and z = 3 + 5. Two rows of three hold six children, and the seventh stays parked.
TEST_F(Arrangement, AGridPlacesRowByRowAndLeavesTheRest) {
    auto* grid = Make<GridArrangeChildren>(7);
    grid->SetStart({1, 2, 3});
    grid->SetGapV(2);
    grid->SetGapH(5);
    grid->SetRows(2);
    grid->SetCols(3);
    grid->Validate();

    ExpectNear(Local(grid, 0), {1, 2, 3});
    ExpectNear(Local(grid, 2), {5, 2, 3});
    ExpectNear(Local(grid, 3), {1, 2, 8});
    ExpectNear(Local(grid, 5), {5, 2, 8});
    ExpectNear(Local(grid, 6), kParked);
}

TEST_F(Arrangement, ALineGrowsItsGapAndFollowsTheWave) {
    auto* line = Make<LineArrangeChildren>(4);
    line->SetAxis({1, 0, 0});
    line->SetGap(1);
    line->SetGapOffsetPerStep(0.5f);
    line->Validate();
    // Child i lies at i * (gap + i * growth): 2 * (1 + 2 * 0.5) = 4 and 3 * (1 + 3 * 0.5) = 7.5.
    const float distances[] = {0, 1.5f, 4, 7.5f};
    for (int i = 0; i < 4; ++i) ExpectNear(Local(line, i), {distances[i], 0, 0});

    line->SetWaveAxis({0, 2, 0});
    line->SetWaveFrequency(0.5f);
    line->SetWaveOffset(0.25f);
    line->Validate();
    // The wave phase of child 2 uses the factor 3, not its index, giving 1.75. The wave is added
    // to the position along the line.
    ExpectNear(Local(line, 2), {4, 2 * std::sin(3 * 0.5f + 0.25f), 0});

    const std::vector<Vector3> positions =
        OrvexCore::Tools::ArrangeUtils::LineChildrenArrange(line->transform(), {0, 0, 1}, {1, 0, 0}, 1, 0.5f);
    ASSERT_EQ(positions.size(), 4u);
    ExpectNear(positions[3], {7.5f, 0, 1});
}

}  // namespace
