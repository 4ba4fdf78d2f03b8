/*
 * Checks layouts that place boxes by their sizes instead of by fixed steps. The fixture creates a
 * parent with one BoundsMB child per given size, adds the arranger under test and reads the boxes'
 * local positions after validation. A running edge explains the expected numbers: a box starts at
 * the edge, its centre lies half its size further on, and the edge then moves on by the size plus
 * the gap. The last test reaches the same positions through tweens, so it has to step frames
 * before it looks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/tools/ArrangeUtils.h"
#include "framework/tools/BoundsMB.h"
#include "framework/tools/GridBoundsMBArrangeChildren.h"
#include "framework/tools/RowsUpBoundsMBArrangeChildren.h"
#include "framework/tools/StraightBoundsMBArrangeChildren.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using OrvexCore::Tools::BoundsMB;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(ArrangeUtilsTest, BoxesLieEdgeToEdgeWhateverTheirPivots) {
    // The leftover entry shows that the output vector is resized and overwritten, not appended to.
    std::vector<Vector3> result{{7, 7, 7}};
    // The second box's pivot sits at its left edge: its centre is half its width to the right.
    const std::vector<Bounds> boxes{Bounds({0, 0, 0}, {1, 1, 1}), Bounds({1, 0, 0}, {2, 1, 1}),
                                    Bounds({0, 0, 0}, {1, 1, 1})};
    OrvexCore::Tools::ArrangeUtils::LinearArrangeBoundsNonAlloc(boxes, result, {1, 0, 0}, {0.5f, 0, 0},
                                                                {0, 0, 0});
    ASSERT_EQ(result.size(), 3u);
    ExpectNear(result[0], {0.5f, 0, 0});
    // The second box starts at 1 + 0.5 = 1.5 and its centre is at 2.5. Its pivot is 1 to the left
    // of that centre, so the pivot goes to 1.5. The box ends at 3.5, so the third starts at 4 and
    // is centred at 4.5.
    ExpectNear(result[1], {1.5f, 0, 0});
    ExpectNear(result[2], {4.5f, 0, 0});
}

struct BoundsArrangement : ::testing::Test {
    // Appends to the shared boxes list, so At(i) matches the i-th size only when a test calls this
    // once.
    template <class T>
    T* Make(const std::vector<Vector3>& sizes) {
        engine::GameObject* parent = engine.CreateGameObject("Boxes");
        for (Vector3 size : sizes) {
            auto* box = engine.CreateGameObject("Box", &parent->transform())->AddComponent<BoundsMB>();
            box->size = size;
            boxes.push_back(box);
        }
        return parent->AddComponent<T>();
    }
    Vector3 At(int i) const { return boxes[i]->transform().localPosition(); }

    engine::Engine engine;
    std::vector<BoundsMB*> boxes;
};

TEST_F(BoundsArrangement, StraightPlacesCentredBoxesByTheirWidths) {
    auto* straight = Make<OrvexCore::Tools::StraightBoundsMBArrangeChildren>({{1, 1, 1}, {2, 1, 1}});
    straight->SetAxis({1, 0, 0});
    straight->SetGap({0.5f, 0, 0});
    straight->Validate();
    ExpectNear(At(0), {0.5f, 0, 0});
    ExpectNear(At(1), {2.5f, 0, 0});
}

// An inactive object and a disabled component are both skipped and take up no width. Box 3
// therefore follows box 0 directly, centred at 1 + 0.5 = 1.5 instead of behind the 4 and 8 wide
// boxes.
TEST_F(BoundsArrangement, InactiveOrDisabledBoxesAreLeftOut) {
    auto* straight =
        Make<OrvexCore::Tools::StraightBoundsMBArrangeChildren>({{1, 1, 1}, {4, 1, 1}, {8, 1, 1}, {1, 1, 1}});
    straight->SetStart({0, 0, 2});
    boxes[1]->gameObject().SetActive(false);
    boxes[2]->SetEnabled(false);
    boxes[1]->transform().SetLocalPosition({9, 9, 9});
    straight->Validate();
    ExpectNear(At(0), {0.5f, 0, 2});
    ExpectNear(At(3), {1.5f, 0, 2});
    ExpectNear(At(1), {9, 9, 9});
}

// Cells are 2 by 2 in x and z, and each box sits against its cell's lower corner. Box 1 starts at
// 2 + 1 = 3 and is centred at 3.5, with z at half its own depth. The second row starts at z = 2 +
// 0.5 = 2.5, which centres box 2 at 3.5.
TEST_F(BoundsArrangement, GridCellsTakeTheFirstBoxsSize) {
    auto* grid = Make<OrvexCore::Tools::GridBoundsMBArrangeChildren>({{2, 1, 2}, {1, 1, 1}, {2, 1, 2}});
    grid->SetColumns(2);
    grid->SetGap({1, 0, 0.5f});
    grid->Validate();
    ExpectNear(At(0), {1, 0, 1});
    ExpectNear(At(1), {3.5f, 0, 0.5f});
    ExpectNear(At(2), {1, 0, 3.5f});
}

// The first row is as tall as its 3 high box, so the second row starts at 3 + 0.25 = 3.25 and its
// 1 high box is centred at 3.75. Within a row the boxes share a bottom edge, not a centre line.
TEST_F(BoundsArrangement, RowsStackUpOnTheTallestBoxOfTheRowBelow) {
    auto* rows = Make<OrvexCore::Tools::RowsUpBoundsMBArrangeChildren>({{1, 1, 1}, {1, 3, 1}, {2, 1, 1}});
    rows->SetCountInRow(2);
    rows->SetGap({0.5f, 0.25f, 0});
    rows->Validate();
    ExpectNear(At(0), {0.5f, 0.5f, 0});
    ExpectNear(At(1), {2, 1.5f, 0});
    ExpectNear(At(2), {1, 3.75f, 0});
}

TEST_F(BoundsArrangement, AnimatedValidationMovesEachBoxThereOverTheDuration) {
    auto* straight = Make<OrvexCore::Tools::StraightBoundsMBArrangeChildren>({{1, 1, 1}, {2, 1, 1}});
    straight->SetGap({0.5f, 0, 0});
    straight->ValidateWithAnimation(0.5f, engine::Ease::Linear);
    // The tween must be registered before any frame has run.
    EXPECT_TRUE(engine.tweens().IsTweeningTarget(boxes[1]->transform()));

    // Five steps of 0.05 s reach the middle of the 0.5 s move. Six more make 0.55 s, just past its
    // end, so the final positions can be compared closely.
    engine::HeadlessDriver driver(engine, 0.05);
    driver.Step(5);
    EXPECT_GT(At(1).x, 0.5f);
    EXPECT_LT(At(1).x, 2.5f);
    driver.Step(6);
    ExpectNear(At(0), {0.5f, 0, 0});
    ExpectNear(At(1), {2.5f, 0, 0});
}

}  // namespace
