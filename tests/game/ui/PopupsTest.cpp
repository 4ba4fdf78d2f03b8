/*
 * Exercises the popups in an engine stepped by a headless driver, judging them by the time scale,
 * the haptic play count and the active flags. `PopupsTest` supplies one device, pause manager and
 * timer, and `MakePopup` returns popups that are wired but inactive, so a test begins at `Show`.
 * Pausing popups meet in the shared pause manager, which is why their order of showing and hiding
 * matters. The message tests measure a toast's life in simulated seconds, and the layout test
 * steps the engine before it reads a size.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/core/PlatformHaptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/haptics/HapticService.h"
#include "game/core/Messages.h"
#include "game/core/PauseManager.h"
#include "game/core/Timer.h"
#include "game/economy/Balance.h"
#include "game/economy/Shop.h"
#include "game/places/IBuyable.h"
#include "game/ui/BuyPopup.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/FlexibleVerticalLayout.h"
#include "game/ui/MessagePopup.h"
#include "game/ui/Popup.h"

namespace hotel {
namespace {

// The price can change in mid-test, and `Buy` only counts, so `bought` tells how many sales went
// through.
struct Sale : engine::Behaviour, IBuyable {
    float price = 0.0f;
    int bought = 0;
    float Price() const override { return price; }
    void Buy() override { ++bought; }
};

struct TestBuyPopup : BuyPopup {
    int successes = 0;

protected:
    void OnSuccessfulBuy() override { ++successes; }
};

struct PopupsTest : ::testing::Test {
    // Members are built in this order, so `device` must precede `haptics`, and `engine` must
    // precede the driver, pause manager and timer that are made from it.
    engine::DesktopHaptics device;
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    OrvexCoreModules::OrvexCore::Module::Haptic::HapticService haptics{device};
    PauseManager* pause = engine.CreateGameObject("Pause")->AddComponent<PauseManager>();
    Timer* timer = engine.CreateGameObject("Timer")->AddComponent<Timer>();

    template <class P = Popup>
    P* MakePopup(bool pauseOnShow = true) {
        engine::GameObject* go = engine.CreateGameObject("Popup");
        // The object is inactive while the popup is added and wired, so it starts hidden and has
        // its fields in place when `Show` activates it.
        go->SetActive(false);
        P* popup = go->AddComponent<P>();
        popup->_pauseOnShow = pauseOnShow;
        popup->PauseManager = pause;
        popup->SetHapticService(&haptics);
        return popup;
    }
    float timeScale() const { return engine.time().timeScale(); }
};

TEST_F(PopupsTest, PausingPopupsHoldTheGameUntilTheLastOneHides) {
    Popup* first = MakePopup();
    Popup* second = MakePopup();
    first->Show();
    second->Show();
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(device.playCount(), 2) << "a haptic tick per show";
    // Each shown popup has its own hold on the pause, so hiding the first still leaves the second
    // one's and the scale stays 0.
    first->Hide();
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(first->gameObject().activeSelf());
    second->Hide();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(PopupsTest, APopupHoldsOnePauseHoweverOftenItIsShown) {
    Popup* popup = MakePopup();
    popup->Show();
    // If every `Show` took a new hold, the single `Hide` below would leave one behind and the
    // scale would stay at 0.
    popup->Show();
    popup->Hide();
    EXPECT_EQ(timeScale(), 1.0f);
    popup->Show();
    // No `Hide` comes first, so the destruction itself has to release the hold; the step lets it
    // take effect.
    engine.Destroy(&popup->gameObject());
    driver.Step();
    EXPECT_EQ(timeScale(), 1.0f) << "a popup destroyed while shown lets the game go on";
}

TEST_F(PopupsTest, APopupThatDoesNotPauseLeavesTheTimeScaleAlone) {
    Popup* popup = MakePopup(false);
    // With pausing switched off, showing and hiding must work without any manager.
    popup->PauseManager = nullptr;
    popup->Show();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    popup->Hide();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(PopupsTest, BuyPopupSellsThroughTheShopOnlyWhenTheBalanceCoversThePrice) {
    auto* money = engine.CreateGameObject("Money");
    auto* balance = money->AddComponent<Balance>();
    auto* shop = money->AddComponent<Shop>();
    shop->_balance = balance;
    auto* sale = engine.CreateGameObject("Helper")->AddComponent<Sale>();
    sale->price = 150.0f;
    auto* button = engine.CreateGameObject("BuyButton")->AddComponent<engine::Button>();
    auto* price = engine.CreateGameObject("Price")->AddComponent<engine::Text>();
    TestBuyPopup* popup = MakePopup<TestBuyPopup>();
    popup->_objectToBuy = &sale->gameObject();
    popup->_buyButton = button;
    popup->_priceText = price;
    popup->SetShop(shop);
    driver.Step();
    balance->Earn(100.0f);

    popup->Show();
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(price->text(), "150");
    // The event is raised directly although the button is not interactable, so the purchase itself
    // has to refuse: 100 does not cover 150.
    button->onClick.Invoke();
    EXPECT_EQ(popup->successes, 0);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "a failed purchase leaves the popup open";
    EXPECT_EQ(balance->Amount(), 100.0f);
    popup->Hide();

    // The price changes while the popup is hidden, so the next `Show` has to read it again for
    // both the label and the button.
    sale->price = 2.5f;
    popup->Show();
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(price->text(), "2.5");
    button->onClick.Invoke();
    EXPECT_EQ(popup->successes, 1);
    EXPECT_EQ(sale->bought, 1);
    // 100 minus 2.5 is 97.5, but the expected balance is a whole 98, so a fractional price does
    // not leave a fraction behind.
    EXPECT_EQ(balance->Amount(), 98.0f);
    popup->Hide();
    // The 98 left would cover another 2.5, so only the dropped listener keeps the count at 1.
    button->onClick.Invoke();
    EXPECT_EQ(sale->bought, 1) << "a hidden popup no longer listens to its button";
}

struct MessagePopupTest : PopupsTest {
    MessagePopup* popup = nullptr;
    engine::GameObject* model = nullptr;
    engine::Text* text = nullptr;

    MessagePopupTest() {
        model = engine.CreateGameObject("Toast");
        text = model->AddComponent<engine::Text>();
        model->SetActive(false);
        // The popup sits on a different object from the model, so hiding the toast does not
        // deactivate the popup itself.
        popup = engine.CreateGameObject("Messages")->AddComponent<MessagePopup>();
        popup->_model = model;
        popup->_messageText = text;
        popup->_duration = 2.0f;
        popup->SetTimer(timer);
    }
};

TEST_F(MessagePopupTest, AMessageShownWhileAnotherShowsIsDropped) {
    popup->Show(Messages::NoAvailablePlaces);
    EXPECT_TRUE(model->activeSelf());
    driver.RunSeconds(1.0);
    popup->Show(Messages::NoGuests);
    EXPECT_EQ(text->text(), "No Available Places");
    // This reaches 1.95 of the 2 seconds, and the next run reaches 2.05. Had the second message
    // restarted the time at 1.0, the toast would last until 3.0.
    driver.RunSeconds(0.95);
    EXPECT_FALSE(popup->IsHidden());
    driver.RunSeconds(0.1);
    EXPECT_TRUE(popup->IsHidden()) << "the first message keeps its own time";
    EXPECT_FALSE(model->activeSelf());
    // Two more seconds are a full message's duration, long enough for a queued message to have
    // replaced the text.
    driver.RunSeconds(2.0);
    EXPECT_EQ(text->text(), "No Available Places") << "the dropped message never appears";
}

TEST_F(MessagePopupTest, AnEarlierMessagesTimerDoesNotCutTheNextOneShort) {
    popup->Show(Messages::NoAvailablePlaces);
    driver.RunSeconds(0.5);
    popup->Hide();
    popup->Show(Messages::NoGuests);
    // The second message began at 0.5 and is due to end at 2.5. This run reaches 2.1, past the 2.0
    // at which the first message's timer would have hidden it.
    driver.RunSeconds(1.6);
    EXPECT_FALSE(popup->IsHidden());
    EXPECT_EQ(text->text(), "No Guests to Check In");
    driver.RunSeconds(0.5);
    EXPECT_TRUE(popup->IsHidden());
}

TEST_F(PopupsTest, ConfirmPanelRunsItsActionOnlyOnConfirm) {
    auto* panel = engine.CreateGameObject("Confirm")->AddComponent<ConfirmPopup>();
    int runs = 0;
    panel->Show([&] { ++runs; });
    EXPECT_TRUE(panel->gameObject().activeSelf());
    panel->Decline();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // Confirming with no action stored must do nothing rather than call an empty function.
    panel->Confirm();
    EXPECT_EQ(runs, 0) << "declining forgot the action";
    panel->Show([&] { ++runs; });
    panel->Confirm();
    panel->Confirm();
    EXPECT_EQ(runs, 2) << "confirming keeps the action";
    // This panel is not made by `MakePopup`, so it has no pause manager or haptic service and must
    // manage without both.
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(device.playCount(), 0);
}

TEST_F(PopupsTest, ConfirmPanelInstanceIsTheNewestOfItsOwnEngine) {
    engine::Engine other;
    EXPECT_EQ(ConfirmPopup::Instance(engine), nullptr);
    auto* first = engine.CreateGameObject("First")->AddComponent<ConfirmPopup>();
    // Created after `first`, this would be the answer if the newest panel were looked up across
    // engines.
    auto* foreign = other.CreateGameObject("Foreign")->AddComponent<ConfirmPopup>();
    EXPECT_EQ(ConfirmPopup::Instance(engine), first);
    auto* second = engine.CreateGameObject("Second")->AddComponent<ConfirmPopup>();
    second->Hide();
    EXPECT_EQ(ConfirmPopup::Instance(engine), second) << "inactive panels count too";
    EXPECT_EQ(ConfirmPopup::Instance(other), foreign);
}

TEST_F(PopupsTest, FlexibleVerticalLayoutIsAsTallAsItsChildrenAndTheirSpacing) {
    engine::RectTransform* canvas = engine::RectTransform::Create(engine, "Canvas");
    canvas->SetSizeDelta({300, 1000});
    canvas->gameObject().AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform* list = engine::RectTransform::Create(engine, "List", canvas);
    // The height of 10 is a placeholder that the layout must replace, while the width of 200 must
    // survive.
    list->SetSizeDelta({200, 10});
    auto* layout = list->gameObject().AddComponent<FlexibleVerticalLayout>();
    layout->SetSpacing(10.0f);
    layout->SetPadding({5, 5, 30, 30});
    for (float height : {40.0f, 60.0f}) {
        engine::RectTransform::Create(engine, "Entry", list)->SetSizeDelta({200, height});
    }
    driver.Step();
    // 40 + 10 + 60 + 10 = 120; the vertical padding of 30 + 30 would have made it 180.
    EXPECT_FLOAT_EQ(list->rect().height, 120.0f) << "every child adds one spacing; padding is left out";
    EXPECT_FLOAT_EQ(list->rect().width, 200.0f);
    // The new child adds 20 + 10, taking 120 to 150.
    engine::RectTransform::Create(engine, "Entry", list)->SetSizeDelta({200, 20});
    driver.Step();
    EXPECT_FLOAT_EQ(list->rect().height, 150.0f);
    // The first child is the 40 high one, so its removal takes away 40 + 10 and leaves 100.
    engine.Destroy(&list->children().front()->gameObject());
    driver.Step(2);
    EXPECT_FLOAT_EQ(list->rect().height, 100.0f);
}

}  // namespace
}  // namespace hotel
