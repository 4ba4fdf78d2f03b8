/*
 * Checks how nested canvas groups fade and switch off the UI below them. A four-level chain is
 * built first, groups are then attached to its middle levels, and CanvasGroup::Gather reads the
 * combined state as seen from a given object. The tests cover multiplying and combining, cutting
 * the cascade short, and the limits of the alpha setters.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/math/MathExpect.h"
#include "tests/engine/ui/UITestScene.h"

namespace engine {
namespace {

using engine::testing::Near;

// Screen > Popup > Panel > Icon, each level able to carry a group.
struct CanvasGroupTest : testing::UITestScene {
    // Members are initialised in declaration order, so each level has to stay below the one it is
    // parented to.
    Canvas* canvas = MakeCanvas("Screen");
    RectTransform* popup = MakeRect("Popup", canvas->transform(), {0, 0}, {500, 500});
    RectTransform* panel = MakeRect("Panel", *popup, {0, 0}, {400, 400});
    Image* icon = MakeImage("Icon", *panel, {0, 0}, {50, 50});

    CanvasGroup* Group(RectTransform& at, float alpha) {
        auto* group = at.gameObject().AddComponent<CanvasGroup>();
        group->SetAlpha(alpha);
        return group;
    }
};

TEST_F(CanvasGroupTest, AlphaMultipliesAndSwitchesCombineDownTheHierarchy) {
    CanvasGroup* outer = Group(*popup, 0.5f);
    CanvasGroup* inner = Group(*panel, 0.4f);
    icon->SetColor({1, 0, 0, 0.5f});
    // The groups give 0.5 * 0.4 = 0.2, and the icon's own 0.5 then brings the rendered alpha to
    // 0.1.
    EXPECT_FLOAT_EQ(CanvasGroup::Gather(icon->gameObject()).alpha, 0.2f);
    EXPECT_TRUE(Near(icon->renderColor(), {1, 0, 0, 0.1f}));

    outer->SetInteractable(false);
    inner->SetBlocksRaycasts(false);
    CanvasGroup::State state = CanvasGroup::Gather(icon->gameObject());
    EXPECT_FALSE(state.interactable);
    EXPECT_FALSE(state.blocksRaycasts);
    EXPECT_TRUE(CanvasGroup::Gather(popup->gameObject()).blocksRaycasts) << "groups below do not count";
}

TEST_F(CanvasGroupTest, IgnoringParentGroupsStopsTheCascade) {
    CanvasGroup* outer = Group(*popup, 0.5f);
    outer->SetInteractable(false);
    CanvasGroup* inner = Group(*panel, 0.8f);
    inner->SetIgnoreParentGroups(true);
    CanvasGroup::State state = CanvasGroup::Gather(icon->gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.8f);
    EXPECT_TRUE(state.interactable);

    inner->SetEnabled(false);
    state = CanvasGroup::Gather(icon->gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.5f) << "a disabled group neither fades nor stops the cascade";
    EXPECT_FALSE(state.interactable);
}

TEST_F(CanvasGroupTest, AlphaSettersClampAndRefuseNonFiniteValues) {
    LogCapture log;
    CanvasGroup* group = Group(*popup, 1.5f);
    EXPECT_EQ(group->alpha(), 1.0f);
    group->SetAlpha(-1.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
    // NaN cannot be clamped, so each setter keeps its last value and logs an error; the count of
    // two also shows that clamping 1.5 and -1 logs none.
    group->SetAlpha(NAN);
    icon->SetAlpha(NAN);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(icon->alpha(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
