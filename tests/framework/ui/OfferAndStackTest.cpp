/*
 * Covers two separate parts of the interface: the video offer with its swinging multiplier bar,
 * and a stack of elements that folds and unfolds by changing pivots. Neither is loaded from a
 * layout; the fixtures build the elements in code and assign the fields by hand, which makes the
 * order of setup important. The offer tests measure when the decline button appears and what the
 * arrow selects. The stack tests check pivots and tap blocking after set numbers of frames, at 60
 * frames to the second, partly with game time stopped.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/levels/LevelManager.h"
#include "framework/ui/PivotStackLayout.h"
#include "framework/ui/PivotStackLayoutControl.h"
#include "framework/ui/RVOfferMultiplierBar.h"
#include "framework/ui/RVOfferWithMultiplierPanel.h"
#include "framework/ui/UIScene.h"

namespace {

using namespace OrvexCore::Game::Views::UI;

// The parent has to exist already. Position and size are set after parenting, so they are relative
// to that parent.
engine::RectTransform* Element(UIScene& scene, const std::string& name, engine::Transform* parent,
                               engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
    auto* rect = engine::RectTransform::Create(scene.engine, name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::Button* MakeButton(UIScene& scene, const std::string& name, engine::Transform* parent) {
    auto* rect = Element(scene, name, parent);
    rect->gameObject().AddComponent<engine::Image>();
    return rect->gameObject().AddComponent<engine::Button>();
}

class OfferTest : public ::testing::Test {
protected:
    // The panel and the bar need their fields, sectors and ad settings before injection and Init.
    // Init comes last because it prepares the offer from these parts, and the decline button must
    // be hidden after it.
    OfferTest() {
        scene.Start();
        auto* root = Element(scene, "Offer", scene.canvas);
        panel = root->gameObject().AddComponent<RVOfferWithMultiplierPanel>();
        panel->_btnRV = MakeButton(scene, "RV", root);
        panel->_btnNoThanks = MakeButton(scene, "NoThanks", root);
        panel->_btnContinue = MakeButton(scene, "Continue", root);
        auto* top = Element(scene, "Top", root);
        panel->_txtRVTop = top->gameObject().AddComponent<engine::Text>();
        auto* bottom = Element(scene, "Bottom", root);
        panel->_txtRVBottom = bottom->gameObject().AddComponent<engine::Text>();
        auto* barRect = Element(scene, "Bar", root);
        bar = barRect->gameObject().AddComponent<RVOfferMultiplierBar>();
        bar->_rtArrow = Element(scene, "Arrow", barRect, {0, -60}, {10, 10});
        const float multipliers[] = {2.0f, 3.0f, 5.0f};
        for (int i = 0; i < 3; ++i) {
            RVOfferMultiplierBar::Sector sector;
            sector.x = multipliers[i];
            // The sectors are centred at -100, 0 and 100 and are 100 wide, so they cover -150 to
            // 150 without gaps. That is exactly the arrow's range below, so each arrow position
            // falls in a sector. Neighbours share the borders at -50 and 50.
            sector.rectTransform =
                Element(scene, "S" + std::to_string(i), barRect, {-100.0f + 100.0f * i, 0}, {100, 50});
            sector.text = Element(scene, "Label", sector.rectTransform.get())
                              ->gameObject()
                              .AddComponent<engine::Text>();
            bar->_sectors.push_back(sector);
        }
        bar->_arrowRange = {-150, 150};
        panel->_multiplierBar = bar;
        // The 2 s delay is what separates the two expected timings, 2.9 s and 0.9 s.
        ads.delayForNoThanksButtonAppear.SetCommonValue(2.0f);
        panel->adsSettings = &ads;
        scene.scene->Inject(*panel);
        panel->Init(true);
    }

    // Seconds until the decline button has fully popped in.
    float DeclineAppearsAfter() {
        panel->AppearOfferAnimation();
        for (int frame = 0; frame < 600; ++frame) {
            scene.driver.Step(1);
            if (panel->_btnNoThanks->transform().localScale().x > 0.999f)
                return static_cast<float>(frame + 1) / 60.0f;
        }
        return -1.0f;
    }

    UIScene scene;
    OrvexCore::Game::Settings::GameCoreSettings::Ads ads;
    RVOfferWithMultiplierPanel* panel = nullptr;
    RVOfferMultiplierBar* bar = nullptr;
};

TEST_F(OfferTest, TheDeclineButtonWaitsItsDelayUnlessTheLevelIsPastTheSetOne) {
    EXPECT_FALSE(panel->_btnNoThanks->gameObject().activeSelf());
    // Bar 0.3 s, video button 0.3 s, delay 2 s, decline 0.3 s.
    EXPECT_NEAR(DeclineAppearsAfter(), 2.9f, 0.05f);
}

TEST_F(OfferTest, PastTheSetLevelTheDeclineButtonComesRightAfterTheVideoButton) {
    OrvexCore::Game::Levels::LevelManager::Settings levels;
    levels.storyLevelsCollection = "None";
    engine::LogCapture log;  // the manager has no story here; only its level number counts
    OrvexCore::Game::Levels::LevelManager manager(scene.engine, scene.assets, levels);
    panel->levelManager = &manager;
    panel->_disableNoThanksDelayAfterLevel = 3;
    // The saved number counts from zero, so 3 means level 4. That is past the limit of 3, the 2 s
    // delay falls away, and three pops of 0.3 s remain: 0.9 s. A saved 2 means level 3, which
    // equals the limit and is not past it.
    manager.levelNumSaveProperty->SetValue(3);
    EXPECT_NEAR(DeclineAppearsAfter(), 0.9f, 0.05f) << "level 4 is past level 3";
    manager.levelNumSaveProperty->SetValue(2);
    EXPECT_TRUE(panel->DelaysNoThanks()) << "level 3 still waits";
    panel->_disableNoThanksDelayAfterLevel = 0;
    manager.levelNumSaveProperty->SetValue(50);
    EXPECT_TRUE(panel->DelaysNoThanks()) << "0 keeps the delay for ever";
}

TEST_F(OfferTest, TheVideoButtonTakesOneTapAndEveryButtonStopsTheBar) {
    int rv = 0;
    panel->onRvClick.On([&] { ++rv; });
    panel->AppearOfferAnimation();
    // Half a second in, the bar has appeared and is swinging, while the decline button is still
    // far off.
    scene.driver.Step(30);
    EXPECT_TRUE(bar->playing());
    panel->_btnRV->onClick.Invoke();
    EXPECT_EQ(rv, 1);
    // The button locks itself on the first tap, so one offer cannot be claimed twice. The bar
    // stops as well, which freezes the multiplier the player saw.
    EXPECT_FALSE(panel->_btnRV->interactable());
    EXPECT_FALSE(bar->playing());
}

TEST_F(OfferTest, TheArrowSwingsOverTheSectorsAndTheFirstSectorOnABorderWins) {
    std::vector<float> seen;
    bar->onChange.On([&](float x) { seen.push_back(x); });
    panel->SetCollectedSoftCurrency(40);
    bar->Play();
    // Four seconds let the arrow visit both ends of its range, so the first and last multipliers
    // must each have been reported.
    scene.driver.Step(240);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 2.0f), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 5.0f), seen.end());
    EXPECT_GE(bar->_rtArrow->anchoredPosition().x, -150.0f);
    EXPECT_LE(bar->_rtArrow->anchoredPosition().x, 150.0f);

    // Stopped first, because a running swing would move the arrow away from the position set by
    // hand.
    bar->Stop();
    bar->_rtArrow->SetAnchoredPosition({-50.0f, -60.0f});  // the border of the first and second sectors
    bar->Validate();
    // At -50 the arrow touches the sectors for 2 and 3. The earlier one in the list is chosen, and
    // its label turns white.
    EXPECT_EQ(bar->x(), 2.0f);
    EXPECT_EQ(bar->_sectors[0].text->color(), engine::Color::white());
    // Not a value of any sector, so it checks the formatting alone: the fraction is kept in
    // "x2.5", while 40 * 2.5 is shown as a plain 100.
    panel->SetMultiplier(2.5f);
    EXPECT_EQ(panel->_txtRVTop->text(), "x2.5");
    EXPECT_EQ(panel->_txtRVBottom->text(), "100");
}

class PivotStackTest : public ::testing::Test {
protected:
    // The button and the canvas groups are added before the layout and its control, which work
    // with them. The pivots' y is set to 0.3, unlike the 0.5 in both start pivots, so a layout
    // that touched the undriven axis would be noticed. The single step at the end lets the
    // components run one frame before a test begins.
    PivotStackTest() {
        auto* root = Element(scene, "Stack", scene.canvas);
        root->gameObject().AddComponent<engine::Image>();
        root->gameObject().AddComponent<engine::Button>();
        for (int i = 0; i < 3; ++i) {
            auto* child = Element(scene, "Child", root);
            child->gameObject().AddComponent<engine::CanvasGroup>();
            children.push_back(child);
        }
        stack = root->gameObject().AddComponent<PivotStackLayout>();
        stack->pivots = OrvexCore::Tools::Axis2D::X;
        stack->foldStartPivot = {0.5f, 0.5f};
        stack->foldSpacing = {0.1f, 0.0f};
        stack->unfoldStartPivot = {0.0f, 0.5f};
        stack->unfoldSpacing = {-1.0f, 0.0f};
        root->gameObject().AddComponent<PivotStackLayoutControl>();
        for (auto* child : children) child->SetPivot({child->pivot().x, 0.3f});
        stack->ValidateLayout();
        scene.driver.Step(1);
    }
    UIScene scene;
    PivotStackLayout* stack = nullptr;
    std::vector<engine::RectTransform*> children;
};

// The last child takes the start pivot and each earlier one adds a spacing: 0.5, then 0.6, then
// 0.7 for child 0. Taps are blocked on the children so that they do not cover the stack's own
// button.
TEST_F(PivotStackTest, FoldedChildrenArePiledByPivotOnTheDrivenAxisOnlyAndTakeNoTaps) {
    EXPECT_NEAR(children[0]->pivot().x, 0.7f, 1e-5f);
    EXPECT_NEAR(children[1]->pivot().x, 0.6f, 1e-5f);
    EXPECT_NEAR(children[2]->pivot().x, 0.5f, 1e-5f);
    for (auto* child : children) EXPECT_FLOAT_EQ(child->pivot().y, 0.3f);
    EXPECT_FALSE(children[0]->gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts());
}

TEST_F(PivotStackTest, UnfoldingOpensTheStackAndItFoldsBackByItselfOnRealTime) {
    stack->GetComponent<engine::Button>()->onClick.Invoke();
    // 40 frames are enough for the unfolding to finish. Child 0 is two spacings from the last
    // child, so its pivot becomes 0 + 2 * -1 = -2.
    scene.driver.Step(40);
    EXPECT_TRUE(stack->unfold);
    EXPECT_NEAR(children[0]->pivot().x, -2.0f, 1e-4f);
    EXPECT_TRUE(children[0]->gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    // The wait runs while the game is paused; the fold itself needs game time.
    scene.engine.time().SetTimeScale(0.0f);
    // About 3 s of real time pass with game time stopped. The flag flips back, yet the pivots stay
    // open, because the animation has not advanced.
    scene.driver.Step(185);
    EXPECT_FALSE(stack->unfold);
    EXPECT_NEAR(children[0]->pivot().x, -2.0f, 1e-4f);
    scene.engine.time().SetTimeScale(1.0f);
    scene.driver.Step(30);
    EXPECT_NEAR(children[2]->pivot().x, 0.5f, 0.02f);
    EXPECT_FALSE(children[0]->gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts());
}

TEST_F(PivotStackTest, WhileFoldedTheChildrenNudgeOneAfterAnother) {
    // With the defaults a cycle is 1.5 s of pause, then nudges 0.15 s apart of 0.2 s out and 0.2 s back.
    scene.driver.Step(90 + 9);
    EXPECT_GT(children[0]->pivot().x, 0.75f);
    EXPECT_NEAR(children[2]->pivot().x, 0.5f, 1e-4f);
    scene.driver.Step(18);
    EXPECT_GT(children[2]->pivot().x, 0.52f);
}

TEST_F(PivotStackTest, AStackOfOneNeverAnimatesAndReportsItselfClickable) {
    // Inactive children do not count, so one element remains and there is nothing to unfold.
    for (size_t i = 1; i < children.size(); ++i) children[i]->gameObject().SetActive(false);
    std::vector<bool> reported;
    stack->onChange().On([&](bool clickable) { reported.push_back(clickable); });
    scene.driver.Step(2);
    // The report may come more than once while the children change; the last one has to say
    // clickable.
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(reported.back());
    EXPECT_NEAR(children[0]->pivot().x, 0.0f, 1e-5f) << "laid out with the unfold values";
    // The call must be ignored, because a single element already lies in its unfolded place.
    stack->Unfold();
    EXPECT_FALSE(stack->unfold);
}

}  // namespace
