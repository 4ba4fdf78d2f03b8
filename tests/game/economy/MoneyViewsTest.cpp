/*
 * Drives two money views through an engine run by a headless driver and checks what the player
 * would see. The earnings view is fed by EarnMoney signals from the hub and timed with the
 * driver's clock, while the paying marker follows an event on the player's animator. Both are
 * built on an inactive object, given their fields and injected, and only then enabled. Each test
 * also disables its view to check how its subscription behaves.
 */
#include "game/characters/PlayerAnimator.h"
#include "game/economy/EarnedMoneyView.h"
#include "game/economy/MoneyPay.h"
#include "tests/game/economy/MoneyScene.h"

namespace hotel {
namespace {

using MoneyViewsTest = testing::MoneyScene;

TEST_F(MoneyViewsTest, EarnedMoneyViewSumsEarningsUntilAQuietSpell) {
    engine::GameObject* viewObject = engine.CreateGameObject("Earned");
    engine::GameObject* model = engine.CreateGameObject("Model", &viewObject->transform());
    auto* text = model->AddComponent<engine::Text>();
    // The object is off while the component is added, so fields and injection are in place before
    // the view is first enabled.
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<EarnedMoneyView>();
    view->Model = model;
    view->_earnedMoneyText = text;
    view->_waitToNextEarn = 1.0f;
    view->_scaleAnimationDuration = 0.1f;
    container->Inject(*view);
    viewObject->SetActive(true);
    // Off and on again gives the view a chance to subscribe twice; a doubled subscription would
    // make the first 5 read as +10.
    viewObject->SetActive(false);
    viewObject->SetActive(true);
    driver.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(model->transform().localScale().x, 0.0f) << "hidden while nothing was earned";

    hub->Get<Signals::EarnMoney>().Dispatch(5.0f);
    EXPECT_EQ(text->text(), "+5");
    driver.RunSeconds(0.5);
    hub->Get<Signals::EarnMoney>().Dispatch(5.0f);
    EXPECT_EQ(text->text(), "+10") << "enabled twice, still counted once";
    EXPECT_FLOAT_EQ(model->transform().localScale().x, 1.0f);
    // The second earning restarted the one-second wait: 0.95 s after it the view still shows,
    // although 1.45 s have passed since the first, and at 1.05 s it is gone.
    driver.RunSeconds(0.95);
    EXPECT_TRUE(view->Showed());
    driver.RunSeconds(0.1);
    EXPECT_FALSE(view->Showed()) << "hidden a second after the last earning";
    // Longer than the 0.1 s scale animation, so the shrink has finished before the scale is read.
    driver.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(model->transform().localScale().x, 0.0f);
    hub->Get<Signals::EarnMoney>().Dispatch(3.0f);
    EXPECT_EQ(text->text(), "+3") << "a new total";
}

TEST_F(MoneyViewsTest, PayingMarkerShowsWhileTheWorkerPays) {
    auto* animator = player->gameObject().AddComponent<PlayerAnimator>();
    player->_playerAnimator = animator;
    engine::GameObject* marker = engine.CreateGameObject("Marker");
    engine::GameObject* viewObject = engine.CreateGameObject("PayView");
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<MoneyPay>();
    view->Model = marker;
    container->Inject(*view);
    viewObject->SetActive(true);
    EXPECT_TRUE(view->IsHidden()) << "hidden when enabled";
    animator->PayingMoneyChanged.Invoke(true);
    EXPECT_FALSE(view->IsHidden());
    animator->PayingMoneyChanged.Invoke(false);
    EXPECT_TRUE(view->IsHidden());
    viewObject->SetActive(false);
    animator->PayingMoneyChanged.Invoke(true);
    EXPECT_TRUE(view->IsHidden()) << "a disabled marker stops listening";
}

}  // namespace
}  // namespace hotel
