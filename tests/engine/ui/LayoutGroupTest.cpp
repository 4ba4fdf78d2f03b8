/*
 * Checks where layout groups put and size their children, and in which order a layout pass runs
 * the groups. The placement tests add a group and children to the fixture's panel, run
 * UpdateLayout, and compare rectangles in the panel's space, where y grows upwards and rows are
 * therefore counted down from 400. The pass test uses a group that writes down its name instead of
 * placing anything, so the order and reach of the pass can be read from a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine {
namespace {

// A 300 x 400 world-space canvas whose rect spans (0, 0)..(300, 400) in its own space.
struct LayoutGroupTest : testing::UITestScene {
    RectTransform* panel = nullptr;

    LayoutGroupTest() {
        panel = RectTransform::Create(engine, "Panel");
        // With the pivot in the bottom-left corner, the children's local positions are measured
        // from that corner, which keeps the expected rectangles free of offsets.
        panel->SetPivot({0, 0});
        panel->SetSizeDelta({300, 400});
        panel->gameObject().AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    }

    // Adds a child after its siblings. A negative value means no request: with both left at -1 the
    // child gets no LayoutElement, and with one given the other is passed on as -1.
    RectTransform* Child(Vector2 size, float preferredHeight = -1, float flexibleHeight = -1) {
        RectTransform* child = RectTransform::Create(engine, "Child", panel);
        child->SetSizeDelta(size);
        if (preferredHeight >= 0 || flexibleHeight >= 0) {
            auto* element = child->gameObject().AddComponent<LayoutElement>();
            element->SetPreferredHeight(preferredHeight);
            element->SetFlexibleHeight(flexibleHeight);
        }
        return child;
    }

    // The child's rectangle in the panel's space.
    Rect InPanel(const RectTransform& child) const {
        // rect() is relative to the child's pivot and localPosition() is where that pivot lies, so
        // their sum is the corner. A 270 x 100 child with a centred pivot at (145, 320) has a rect
        // starting at (-135, -50) and gives (10, 270).
        Rect r = child.rect();
        Vector3 p = child.localPosition();
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksControlledChildrenWithPaddingAndSpacing) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the inner width is 300 - 10 - 20 = 270 and the inner
    // height 400 - 30 - 40 = 330.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    RectTransform* fixed = Child({50, 50}, 100);
    RectTransform* stretchy = Child({50, 50}, 50, 1);
    RectTransform* small = Child({50, 50}, 20);
    engine.ui().UpdateLayout();

    // Inner height 330 minus preferred 170 and two gaps leaves 150 for the one flexible child.
    EXPECT_EQ(InPanel(*fixed), Rect(10, 270, 270, 100));
    // The child above has its lower edge at 270; 5 of spacing and a height of 50 + 150 = 200 put
    // this one at 65.
    EXPECT_EQ(InPanel(*stretchy), Rect(10, 65, 270, 200));
    EXPECT_EQ(InPanel(*small), Rect(10, 40, 270, 20));
}

TEST_F(LayoutGroupTest, HorizontalGroupCentresChildrenItDoesNotSize) {
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* a = Child({40, 60});
    RectTransform* b = Child({100, 20});
    engine.ui().UpdateLayout();

    // The row is 40 + 10 + 100 = 150 wide and starts at (300 - 150) / 2 = 75. Each child is
    // centred in height by itself, here at (400 - 60) / 2 = 170.
    EXPECT_EQ(InPanel(*a), Rect(75, 170, 40, 60));
    EXPECT_EQ(InPanel(*b), Rect(125, 190, 100, 20));
}

TEST_F(LayoutGroupTest, ForceExpandSharesTheSpareWidthAndInactiveOrIgnoredChildrenAreSkipped) {
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    RectTransform* a = Child({10, 10});
    RectTransform* hidden = Child({10, 10});
    hidden->gameObject().SetActive(false);
    RectTransform* loose = Child({10, 10});
    loose->gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform* b = Child({10, 10});
    engine.ui().UpdateLayout();

    // Force expand is left at its default, which has to be on for the two children that count to
    // split the 300 evenly and fill the height.
    EXPECT_EQ(InPanel(*a), Rect(0, 0, 150, 400));
    EXPECT_EQ(InPanel(*b), Rect(150, 0, 150, 400));
    EXPECT_EQ(loose->rect().size(), Vector2(10, 10));
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheChosenCorner) {
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({5, 0, 10, 0});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child({1, 1}));
    engine.ui().UpdateLayout();

    // The first row lies at 400 - 10 - 50 = 340, below the top padding. Each further row is 50 + 5
    // lower, and the second column starts at 5 + 100 + 10 = 115.
    EXPECT_EQ(InPanel(*cells[0]), Rect(5, 340, 100, 50));
    EXPECT_EQ(InPanel(*cells[1]), Rect(115, 340, 100, 50));
    EXPECT_EQ(InPanel(*cells[2]), Rect(5, 285, 100, 50));
    EXPECT_EQ(InPanel(*cells[4]), Rect(5, 230, 100, 50));

    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    engine.ui().UpdateLayout();
    // The columns are mirrored within the 210 used by two cells and their gap, not pushed to the
    // panel's right edge, so the lone fifth cell also moves to 115.
    EXPECT_EQ(InPanel(*cells[0]), Rect(115, 340, 100, 50));
    EXPECT_EQ(InPanel(*cells[4]), Rect(115, 230, 100, 50));
}

TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({90, 90});
    grid->SetSpacing({15, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(Child({1, 1}));
    engine.ui().UpdateLayout();
    // 90 + 15 + 90 + 15 + 90 = 300: exactly three per row.
    EXPECT_EQ(InPanel(*cells[2]), Rect(210, 310, 90, 90));
    EXPECT_EQ(InPanel(*cells[3]), Rect(0, 220, 90, 90));
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAListToItsRows) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 8, 8});
    group->SetSpacing(4);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    panel->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) Child({300, 10}, 30);
    engine.ui().UpdateLayout();
    EXPECT_FLOAT_EQ(panel->rect().height, 8 + 30 * 3 + 4 * 2 + 8);
}

// Records the order in which the UI runs it; lays nothing out.
class RecordingGroup : public LayoutGroup {
public:
    // Borrowed, and written through without a check, so it has to be set before a layout pass
    // reaches the group.
    std::vector<std::string>* log = nullptr;
    LayoutSizes CalculateSizes(int) const override { return {}; }
    void SetLayout() override { log->push_back(name()); }
};

// The layout pass runs parents before children, in sibling order, and only where an enabled root canvas
// reaches the element through rects; of two groups on one element only the first takes part.
TEST(LayoutPassTest, RunsParentsFirstAndOnlyWhereARootCanvasReachesThroughRects) {
    Engine engine;
    HeadlessDriver driver{engine};
    std::vector<std::string> log;
    auto group = [&](Transform& at) {
        auto* g = at.gameObject().AddComponent<RecordingGroup>();
        g->log = &log;
        return g;
    };
    RectTransform* root = RectTransform::Create(engine, "Root");
    root->gameObject().AddComponent<Canvas>();
    RectTransform* first = RectTransform::Create(engine, "First", root);
    RectTransform* nested = RectTransform::Create(engine, "Nested", first);
    RectTransform* second = RectTransform::Create(engine, "Second", root);
    // Added in an order unlike the hierarchy's, so the expected list cannot come from the order of
    // creation.
    group(*second);
    group(*nested);
    group(*first);
    group(*root);
    // Below a plain transform the rect chain breaks; an element under no canvas is not laid out either.
    GameObject* plain = engine.CreateGameObject("Plain", root);
    group(*RectTransform::Create(engine, "Cut", &plain->transform()));
    group(*RectTransform::Create(engine, "Loose"));
    // The first group of an element shadows the second, even switched off.
    RectTransform* shadowed = RectTransform::Create(engine, "Shadowed", root);
    group(*shadowed)->SetEnabled(false);
    group(*shadowed);

    engine.ui().UpdateLayout();
    EXPECT_EQ(log, (std::vector<std::string>{"Root", "First", "Nested", "Second"}));

    log.clear();
    second->SetSiblingIndex(0);
    root->gameObject().GetComponent<Canvas>()->SetEnabled(false);
    engine.ui().UpdateLayout();
    EXPECT_TRUE(log.empty()) << "a disabled root canvas is not laid out";
    root->gameObject().GetComponent<Canvas>()->SetEnabled(true);
    // Deactivating First takes Nested out with it, though Nested itself is not switched off.
    first->gameObject().SetActive(false);
    engine.ui().UpdateLayout();
    EXPECT_EQ(log, (std::vector<std::string>{"Root", "Second"}));
}

}  // namespace
}  // namespace engine
