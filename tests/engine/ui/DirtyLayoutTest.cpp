#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine {
namespace {

// An overlay canvas holding a column that fits its height to two panels, each a vertical group of rows;
// the first panel's rows ask for their heights through layout elements.
struct DirtyLayoutTest : testing::UITestScene {
    RectTransform* column = nullptr;
    std::vector<RectTransform*> panels;
    std::vector<std::vector<RectTransform*>> rows;
    std::vector<RectTransform*> all;

    DirtyLayoutTest() {
        Canvas* canvas = MakeCanvas("Canvas");
        column = RectTransform::Create(engine, "Column", &canvas->transform());
        column->SetAnchors({0, 0}, {1, 0});
        column->SetPivot({0.5f, 0});
        column->gameObject().AddComponent<VerticalLayoutGroup>()->SetChildControlWidth(true);
        column->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        all = {canvas->rectTransform(), column};
        for (int p = 0; p < 2; ++p) {
            RectTransform* panel = RectTransform::Create(engine, "Panel", column);
            auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
            group->SetSpacing(4);
            group->SetChildControlHeight(p == 0);
            group->SetChildForceExpandHeight(false);
            panel->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
                ContentSizeFitter::FitMode::PreferredSize);
            panels.push_back(panel);
            all.push_back(panel);
            rows.emplace_back();
            for (int r = 0; r < 3; ++r) {
                RectTransform* row = RectTransform::Create(engine, "Row", panel);
                row->SetSizeDelta({100, 20.0f + 10.0f * r});
                if (p == 0) row->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(30);
                rows.back().push_back(row);
                all.push_back(row);
            }
        }
        Settle();
    }

    // Passes until one runs nothing; a fitter may have to wait a pass for the group beside it.
    int Settle() {
        int runs = 0;
        for (int pass = 0; pass < 4; ++pass) {
            engine.ui().UpdateLayout();
            if (engine.ui().layoutRuns() == 0) return runs;
            runs += engine.ui().layoutRuns();
        }
        ADD_FAILURE() << "the layout did not come to rest";
        return runs;
    }

    struct Placed {
        Vector3 position;
        Rect rect;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> Placement() const {
        std::vector<Placed> out;
        for (const RectTransform* rect : all) out.push_back({rect->localPosition(), rect->rect()});
        return out;
    }

    // What laying out everything from scratch gives, which the passes that ran only dirty layouts must
    // have reached already.
    void ExpectSameAsFullLayout() {
        const std::vector<Placed> incremental = Placement();
        for (RectTransform* rect : all) rect->MarkLayoutDirty();
        Settle();
        const std::vector<Placed> full = Placement();
        ASSERT_EQ(incremental.size(), full.size());
        for (std::size_t i = 0; i < full.size(); ++i) {
            EXPECT_EQ(incremental[i].position, full[i].position) << all[i]->name() << " #" << i;
            EXPECT_EQ(incremental[i].rect, full[i].rect) << all[i]->name() << " #" << i;
        }
    }
};

TEST_F(DirtyLayoutTest, AnUnchangedFrameLaysOutNothing) {
    driver.Step(3);
    EXPECT_EQ(engine.ui().layoutRuns(), 0);
    // Pointers, graphics and plain moves of the canvas's neighbours are no layout change.
    script->Press(0, {10, 10});
    panels[1]->gameObject().AddComponent<Image>()->SetColor(Color::red());
    driver.Step();
    EXPECT_EQ(engine.ui().layoutRuns(), 0);
}

TEST_F(DirtyLayoutTest, OneChangeRunsOnlyTheLayoutsThatReadIt) {
    // A taller row in the second panel: its panel's fitter and group, and the column's, run; the first
    // panel only moves and is not laid out. The fitters take the groups' new sizes a pass later.
    const float before = rows[1][2]->localPosition().y;
    rows[1][0]->SetSizeDelta({100, 50});
    engine.ui().UpdateLayout();
    EXPECT_EQ(engine.ui().layoutRuns(), 4);
    EXPECT_LT(rows[1][2]->localPosition().y, before);
    EXPECT_EQ(Settle(), 3 + 1);
    ExpectSameAsFullLayout();

    // An element beside the column is read by no layout.
    RectTransform* badge = MakeRect("Badge", *all[0], {5, 5}, {10, 10});
    Settle();
    badge->SetSizeDelta({40, 40});
    engine.ui().UpdateLayout();
    EXPECT_EQ(engine.ui().layoutRuns(), 0);

    // A setting on the first panel's row that no layout above the column reads.
    rows[0][1]->gameObject().GetComponent<LayoutElement>()->SetPreferredHeight(60);
    engine.ui().UpdateLayout();
    EXPECT_GE(engine.ui().layoutRuns(), 1);
    EXPECT_EQ(rows[0][1]->rect().height, 60.0f);
    Settle();
    ExpectSameAsFullLayout();
}

TEST_F(DirtyLayoutTest, EveryKindOfChangeEndsAsAFullLayoutWould) {
    const std::vector<std::pair<std::string, std::function<void(DirtyLayoutTest&)>>> changes = {
        {"a row's own size",
         [](DirtyLayoutTest& t) {
             t.rows[1][1]->SetSizeDelta({80, 45});
         }},
        {"a row's pivot",
         [](DirtyLayoutTest& t) {
             t.rows[1][1]->SetPivot({0, 0});
         }},
        {"a row moved by hand",
         [](DirtyLayoutTest& t) {
             t.rows[1][0]->SetLocalPosition({7, 7, 0});
         }},
        {"a row moved by its anchored position",
         [](DirtyLayoutTest& t) {
             t.rows[0][2]->SetAnchoredPosition({3, 3});
         }},
        {"a row deactivated", [](DirtyLayoutTest& t) { t.rows[1][0]->gameObject().SetActive(false); }},
        {"a layout element disabled",
         [](DirtyLayoutTest& t) {
             t.rows[0][0]->gameObject().GetComponent<LayoutElement>()->SetEnabled(false);
         }},
        {"rows re-ordered", [](DirtyLayoutTest& t) { t.rows[1][2]->SetAsFirstSibling(); }},
        {"a row added",
         [](DirtyLayoutTest& t) {
             RectTransform* row = RectTransform::Create(t.engine, "Added", t.panels[0]);
             row->SetSizeDelta({10, 70});
             t.all.push_back(row);
         }},
        {"a row moved to the other panel",
         [](DirtyLayoutTest& t) { t.rows[0][1]->SetParent(t.panels[1], false); }},
        {"a group's spacing",
         [](DirtyLayoutTest& t) { t.panels[0]->GetComponent<VerticalLayoutGroup>()->SetSpacing(12); }},
        {"a group disabled",
         [](DirtyLayoutTest& t) { t.panels[1]->GetComponent<VerticalLayoutGroup>()->SetEnabled(false); }},
        {"the screen size",
         [](DirtyLayoutTest& t) {
             t.script->SetScreenSize({640, 480});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change(*this);
        driver.Step();
        Settle();
        ExpectSameAsFullLayout();
    }
}

}  // namespace
}  // namespace engine
