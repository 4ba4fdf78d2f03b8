/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle and a local
 * position, and back. The tests hang rects under a 400 x 200 parent and compare them with results
 * worked out by hand. Placement is stored relative to the anchors, so resizing the parent or
 * moving a child through the plain Transform calls must leave both views in agreement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using engine::testing::Near;

// The parent has a centred pivot, so its own space runs from (-200, -100) to (200, 100); the
// expected numbers below build on that.
struct RectTransformTest : ::testing::Test {
    Engine engine;
    RectTransform* parent = nullptr;

    RectTransformTest() {
        parent = RectTransform::Create(engine, "Parent");
        parent->SetSizeDelta({400, 200});
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vector2 local;
    };
    // Size is the anchor span plus sizeDelta, and the local position is the pivot's point in that
    // span plus the anchored offset. For the top bar the span is 400 x 0 at y = 100, giving 400 x
    // 40 with the pivot at 100 - 10 = 90.
    const std::vector<Case> cases = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         {-190, -90, 380, 180},
         {0, 0}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {195, 95}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 40}, {-200, -40, 400, 40}, {0, 90}},
        {"right half, pivot left", {.5f, 0}, {1, 1}, {0, .5f}, {8, 0}, {0, 0}, {0, -100, 200, 200}, {8, 0}},
    };
    for (const Case& c : cases) {
        RectTransform* child = RectTransform::Create(engine, c.what, parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(child->rect(), c.rect) << c.what;
        EXPECT_TRUE(Near(child->localPosition(), {c.local.x, c.local.y, 0})) << c.what;
        EXPECT_EQ(child->anchoredPosition(), c.anchored) << c.what;
    }
}

TEST_F(RectTransformTest, WorldCornersFollowTheParentsPlacementAndScale) {
    parent->SetPosition({1000, 500, 0});
    parent->SetLocalScale({2, 2, 1});
    RectTransform* child = RectTransform::Create(engine, "Child", parent);
    child->SetAnchors({0, 0}, {0, 0});
    child->SetPivot({0, 0});
    child->SetSizeDelta({100, 50});
    child->SetAnchoredPosition({10, 20});
    auto corners = child->GetWorldCorners();
    // The corners run bottom-left, top-left, top-right, bottom-right. The first is (-190, -80) in
    // the parent's space, so doubled and moved by (1000, 500) it is (620, 340).
    EXPECT_TRUE(Near(corners[0], {620, 340, 0}));
    EXPECT_TRUE(Near(corners[1], {620, 440, 0}));
    EXPECT_TRUE(Near(corners[2], {820, 440, 0}));
    EXPECT_TRUE(Near(corners[3], {820, 340, 0}));
    EXPECT_EQ(child->screenRect(), Rect(620, 340, 200, 100));
    EXPECT_TRUE(child->ContainsScreenPoint({700, 400}));
    EXPECT_FALSE(child->ContainsScreenPoint({600, 400}));
}

TEST_F(RectTransformTest, ResizingTheParentMovesAndStretchesDescendants) {
    RectTransform* panel = RectTransform::Create(engine, "Panel", parent);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    RectTransform* badge = RectTransform::Create(engine, "Badge", panel);
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({20, 20});

    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(panel->rect().size(), Vector2(600, 300));
    // The badge's pivot sits on the panel's top-right corner, which is half of 600 x 300 from the
    // centre.
    EXPECT_TRUE(Near(badge->localPosition(), {300, 150, 0}));
    EXPECT_TRUE(Near(badge->position(), {300, 150, 0}));
}

TEST_F(RectTransformTest, MovesThroughTheTransformInterfaceAreKeptInAnchoredPosition) {
    RectTransform* child = RectTransform::Create(engine, "Child", parent);
    child->SetAnchors({0, 0}, {0, 0});
    // The anchor corner is (-200, -100), so this point is stored as (50, 40). In the smaller
    // parent the corner is (-100, -50), which gives (-50, -10); the depth of 3 is kept.
    child->SetLocalPosition({-150, -60, 3});
    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 40));
    parent->SetSizeDelta({200, 100});
    EXPECT_TRUE(Near(child->localPosition(), {-50, -10, 3})) << "still 50, 40 from the bottom-left corner";

    RectTransform* other = RectTransform::Create(engine, "Other");
    other->SetPosition({500, 0, 0});
    // With this pivot the corner the child is anchored to lies at the object's own position, hence
    // the plain subtraction of 500 below.
    other->SetPivot({0, 0});
    Vector3 before = child->position();
    child->SetParent(other, true);
    EXPECT_TRUE(Near(child->position(), before)) << "re-parenting keeps the world position";
    EXPECT_EQ(child->anchoredPosition(), Vector2(before.x - 500, before.y));
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeEach) {
    RectTransform* child = RectTransform::Create(engine, "Child", parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The corners go to (-190, -80) and (170, 60), which makes 360 x 140 centred on (-10, -10).
    EXPECT_EQ(child->rect().size(), Vector2(360, 140));
    EXPECT_TRUE(Near(child->localPosition(), {-10, -10, 0}));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    // Axis 0 is the width; with the anchors still 400 apart, the size delta has to become -300 to
    // reach 100.
    child->SetSizeWithCurrentAnchors(0, 100);
    EXPECT_FLOAT_EQ(child->rect().width, 100);
}

}  // namespace
}  // namespace engine
