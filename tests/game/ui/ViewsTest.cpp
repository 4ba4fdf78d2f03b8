/*
 * Checks the views that show or hide a model object in answer to a place, a state, a call or
 * elapsed time, and the slider that draws a bounded value. A test gets a fresh engine from the
 * fixture, sets the fields of its components directly and then drives them with calls such as Buy,
 * EnterPhase or Show. Where time matters, the test advances the headless driver and looks shortly
 * before and shortly after a deadline, so the expected results follow from the delays it has just
 * written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Timer.h"
#include "game/places/Place.h"
#include "game/places/PlaceState.h"
#include "game/ui/BuyView.h"
#include "game/ui/InvertedPlaceStateView.h"
#include "game/ui/NoAvailableView.h"
#include "game/ui/PlaceStateView.h"
#include "game/ui/ProgressSlider.h"
#include "game/ui/ZoomView.h"

namespace hotel {
namespace {

struct ViewsTest : ::testing::Test {
    // Declaration order matters here: the driver and the timer are both built from the engine, and
    // members are initialised in the order they are declared.
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    Timer* timer = engine.CreateGameObject("Timer")->AddComponent<Timer>();
    int places = 0;

    // The fields are filled in while the hold is alive, and the hold ends as the function returns.
    // Ids count up from Place1, so two places in one test never share one. A place with a required
    // one stays unavailable until that one is bought; without one it is available at once.
    Place* MakePlace(Place* required = nullptr, bool presetBought = false) {
        engine::Engine::ActivationHold hold(engine);
        auto* place = engine.CreateGameObject("Place")->AddComponent<Place>();
        place->_id = "Place" + std::to_string(++places);
        place->_requiredPlaceToBuy = required;
        place->_isBought = presetBought;
        return place;
    }

    // A view on its own object whose model is a separate, active object.
    template <class V>
    V* MakeView() {
        // Because the model is not the view's own object, a test can switch that object off
        // without switching off the model.
        engine::GameObject* model = engine.CreateGameObject("Model");
        V* view = engine.CreateGameObject("View")->AddComponent<V>();
        view->Model = model;
        return view;
    }
};

TEST_F(ViewsTest, ShowingAShownViewOrHidingAHiddenOneChangesNothing) {
    auto* view = MakeView<NoAvailableView>();
    view->_duration = 100.0f;
    // The model starts active, so even this first Show meets a view that is already shown.
    view->Show();
    EXPECT_FALSE(view->IsHidden());
    view->Hide();
    view->Hide();
    EXPECT_TRUE(view->IsHidden());
}

// Each row names an action and the visibility it must give in three situations: place bought,
// place locked, place available. The same three columns serve a view created in that situation and
// a view that reaches it through a purchase.
TEST_F(ViewsTest, BuyViewsFollowTheirPlacesPurchase) {
    struct Row {
        BuyViewAction action;
        bool whenBought;
        bool whenLocked;
        bool whenAvailable;
    } rows[] = {
        {BuyViewAction::HideOnBuy, false, true, true},
        {BuyViewAction::HideOnAvailable, false, true, false},
        {BuyViewAction::ShowOnBuy, true, false, false},
        {BuyViewAction::ShowOnAvailable, false, false, true},
    };
    // Declared outside the loop because the lambdas keep references to them, and views made for
    // earlier rows stay in the engine.
    int shows = 0, hides = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.action));
        shows = hides = 0;
        auto makeView = [&](Place* place) {
            auto* view = MakeView<BuyView>();
            view->_place = place;
            view->_buyViewAction = row.action;
            view->_showEvents.Add([&] { ++shows; });
            view->_hideEvents.Add([&] { ++hides; });
            driver.Step();
            return view;
        };

        BuyView* overBought = makeView(MakePlace(nullptr, true));
        EXPECT_EQ(!overBought->IsHidden(), row.whenBought) << "over a place bought from the start";
        // One event is expected even if the model is already as it should be: under ShowOnBuy the
        // model starts active and still one show is counted, with no hide.
        EXPECT_EQ(shows, row.whenBought ? 1 : 0);
        EXPECT_EQ(hides, row.whenBought ? 0 : 1);

        Place* open = MakePlace();
        BuyView* overOpen = makeView(open);
        EXPECT_EQ(!overOpen->IsHidden(), row.whenAvailable) << "over a place available from the start";
        open->Buy();
        EXPECT_EQ(!overOpen->IsHidden(), row.whenBought) << "after buying it";

        Place* required = MakePlace();
        Place* locked = MakePlace(required);
        BuyView* overLocked = makeView(locked);
        EXPECT_EQ(!overLocked->IsHidden(), row.whenLocked) << "over a place not yet available";
        required->Buy();
        EXPECT_EQ(!overLocked->IsHidden(), row.whenAvailable) << "once the required place is bought";
        shows = hides = 0;
        locked->Buy();
        EXPECT_EQ(!overLocked->IsHidden(), row.whenBought) << "once the place itself is bought";
        // The counters were cleared just before the purchase, so this counts that step alone.
        // Under HideOnAvailable the view is hidden both before and after it, and one event is
        // still expected.
        EXPECT_EQ(shows + hides, 1) << "each change fires one scene event";
        // Raises the event by hand, without a second purchase, so a view still subscribed would
        // push the count to 2.
        locked->Bought.Invoke();
        EXPECT_EQ(shows + hides, 1) << "the view stopped listening";
    }
}

TEST_F(ViewsTest, PlaceStateViewsShowWhileTheirStateIsCurrentOrTheOtherWayRound) {
    PlaceState* free = nullptr;
    PlaceStateView* marker = nullptr;
    InvertedPlaceStateView* inverted = nullptr;
    int shows = 0;
    {
        // The states and both views are linked inside the hold, so the links are in place by the
        // time it ends and the first frames run.
        engine::Engine::ActivationHold hold(engine);
        free = engine.CreateGameObject("Free")->AddComponent<PlaceState>();
        free->NextState = engine.CreateGameObject("InUse")->AddComponent<PlaceState>();
        marker = MakeView<PlaceStateView>();
        marker->_placeState = free;
        marker->_events.Add([&] { ++shows; });
        inverted = MakeView<InvertedPlaceStateView>();
        inverted->_placeState = free;
    }
    driver.Step();
    EXPECT_TRUE(marker->IsHidden()) << "hidden at start";
    EXPECT_FALSE(inverted->IsHidden()) << "left as the scene set it";

    free->EnterPhase();
    EXPECT_FALSE(marker->IsHidden());
    EXPECT_TRUE(inverted->IsHidden());
    EXPECT_EQ(shows, 1);
    free->ExitPhase();
    EXPECT_TRUE(marker->IsHidden());
    EXPECT_FALSE(inverted->IsHidden());

    // ExitPhase has already hidden the marker, so if it were still listening the event below would
    // visibly bring it back.
    marker->gameObject().SetActive(false);
    free->ShowView.Invoke();
    EXPECT_TRUE(marker->IsHidden()) << "a disabled view stops listening";
}

// Both directions take 0.2 s of delay plus 0.3 s of scaling, so each is complete 0.5 s after its
// call.
TEST_F(ViewsTest, ZoomViewWaitsItsStartDelayThenScalesAndDeactivatesAtTheEnd) {
    auto* view = MakeView<ZoomView>();
    view->_startDelay = 0.2f;
    view->_animationDuration = 0.3f;
    view->SetTimer(timer);
    engine::Transform& model = view->Model->transform();

    view->Show();
    EXPECT_EQ(model.localScale().x, 0.0f);
    EXPECT_FALSE(view->IsHidden());
    driver.RunSeconds(0.15);
    EXPECT_EQ(model.localScale().x, 0.0f) << "still waiting";
    // This brings the total to 0.60 s, past the 0.5 s at which the growth ends.
    driver.RunSeconds(0.45);
    EXPECT_FLOAT_EQ(model.localScale().x, 1.0f);

    view->Hide();
    driver.RunSeconds(0.15);
    EXPECT_FLOAT_EQ(model.localScale().x, 1.0f) << "still waiting";
    // Now 0.30 s after the hide: 0.1 s into the 0.3 s of shrinking, so the scale must lie strictly
    // between 0 and 1.
    driver.RunSeconds(0.15);
    EXPECT_GT(model.localScale().x, 0.0f);
    EXPECT_LT(model.localScale().x, 1.0f);
    driver.RunSeconds(0.15);
    EXPECT_FALSE(view->IsHidden()) << "shown until the shrinking ends";
    // The previous check was at 0.45 s and this one is at 0.55 s, on either side of the 0.5 s end.
    driver.RunSeconds(0.1);
    EXPECT_TRUE(view->IsHidden()) << "deactivated half a second after the hide";
}

TEST_F(ViewsTest, ZoomViewZoomsOutWhenDisabledEvenThoughItsObjectIsOff) {
    auto* view = MakeView<ZoomView>();
    view->_startDelay = 0.2f;
    view->_animationDuration = 0.3f;
    view->_zoomWhenDisabled = true;
    view->SetTimer(timer);
    view->Model->SetActive(false);
    // Switching the view's object off starts the zoom. The timer sits on an object of its own that
    // stays active, and the model, switched off one line earlier, must be on again for the
    // shrinking to be seen.
    view->gameObject().SetActive(false);
    EXPECT_FALSE(view->IsHidden()) << "made sure the model is active";
    driver.RunSeconds(0.55);
    EXPECT_TRUE(view->IsHidden());
    EXPECT_FLOAT_EQ(view->Model->transform().localScale().x, 0.0f);
}

TEST_F(ViewsTest, NoAvailableNoticeHidesAtTheEndOfTheFirstShowing) {
    auto* view = MakeView<NoAvailableView>();
    view->_duration = 2.0f;
    view->Show();
    driver.RunSeconds(1.0);
    // The second Show comes at 1 s. If it restarted the countdown the notice would last until 3 s;
    // the checks at 1.95 s and 2.05 s pin the hide to 2 s.
    view->Show();
    driver.RunSeconds(0.95);
    EXPECT_FALSE(view->IsHidden());
    driver.RunSeconds(0.1);
    EXPECT_TRUE(view->IsHidden()) << "the first routine's hide, at 2 s";
}

TEST_F(ViewsTest, ProgressSliderKeepsItsValueBetweenTheMinimumAndOneAndDrawsIt) {
    engine::RectTransform* background = engine::RectTransform::Create(engine, "Background");
    background->SetSizeDelta({200, 20});
    auto* backgroundImage = background->gameObject().AddComponent<engine::Image>();
    engine::RectTransform* fill = engine::RectTransform::Create(engine, "Fill", background);
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    auto* slider = background->gameObject().AddComponent<ProgressSlider>();
    slider->_background = backgroundImage;
    slider->_fillImage = fillImage;
    slider->_spacing = 10.0f;
    slider->_gradient =
        engine::Gradient({{engine::Color::red(), 0.0f}, {engine::Color::green(), 1.0f}}, {{1.0f, 0.0f}});

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values below 0.1 are raised to it and values above 1 are cut to 1. NaN compares false with
    // everything, so it could slip through a plain range check; it must end up as 0.1 too.
    const struct {
        float written, stored;
    } cases[] = {{0.0f, 0.1f}, {1.5f, 1.0f}, {0.5f, 0.5f}, {0.1f, 0.1f}, {-3.0f, 0.1f}, {nan, 0.1f}};
    for (const auto& c : cases) {
        slider->SetValue(c.written);
        EXPECT_EQ(slider->Value(), c.stored) << "writing " << c.written;
    }

    slider->SetValue(0.5f);
    // At 0.5 the 200-wide background gives a fill 85 wide. Its position, 52.5, is the spacing of
    // 10 plus half that width, 42.5.
    EXPECT_FLOAT_EQ(fill->rect().width, 85.0f);
    EXPECT_FLOAT_EQ(fill->anchoredPosition().x, 52.5f);
    EXPECT_FLOAT_EQ(fill->anchoredPosition().y, 0.0f);
    // The gradient runs from red at 0 to green at 1, so halfway each of the two channels is 0.5.
    EXPECT_NEAR(fillImage->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(fillImage->color().g, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace hotel
