/*
 * Plays the upgrade shop and the settings panel through a complete hotel session, mostly by
 * tapping HUD elements found by their scene path. The helpers open the shop, pick a row by its
 * entry name and read upgrade levels, while the tests compare the balance, the row texts and the
 * saved values. Opening a panel pauses the game, so the shop is closed again before the worker
 * walks. A second Launch on the same session stands for a restart and shows what was really saved.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PlaceSave.h"
#include "game/core/SaveId.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/UpgradeShopItem.h"
#include "game/economy/UpgradeShopItemView.h"
#include "game/economy/UpgradeShopPopup.h"
#include "game/economy/UpgradesController.h"
#include "game/hotel/HotelSession.h"
#include "game/places/Place.h"
#include "game/ui/Tutorial.h"

namespace hotel {
namespace {

using testing::EarlierProgress;
using testing::HotelSession;

// Dereferences the lookup unchecked, so a path that no longer matches the scene crashes the test
// instead of failing an expectation.
engine::RectTransform& Element(HotelSession& session, const std::string& path) {
    return *session.engine().activeScene().Find(path)->GetComponent<engine::RectTransform>();
}

// Opens the shop with the HUD button and returns the row of the entry named `name`.
UpgradeShopItemView& OpenShopAt(HotelSession& session, const std::string& name) {
    session.Tap(Element(session, "HUD/ShopButton"));
    auto* popup = session.engine().FindObjectOfType<UpgradeShopPopup>();
    EXPECT_TRUE(popup->HoldsPause()) << "the shop is open";
    session.driver().Step();  // the rows are laid out in the frame after the shop opens
    // The function returns a reference and cannot report "not found", so a missing name records a
    // failure and falls back to the first row. That needs at least one row to exist.
    for (UpgradeShopItemView* row : popup->Rows())
        if (row->ShopItem()->Name == name) return *row;
    ADD_FAILURE() << "no row " << name;
    return *popup->Rows().front();
}

// Goes through a screen tap, so the button's position and its interactable state count, unlike a
// direct onClick call.
void TapBuy(HotelSession& session, UpgradeShopItemView& row) {
    session.Tap(*row._buyButtons.front()->gameObject().GetComponent<engine::RectTransform>());
}

int Level(HotelSession& session, std::string_view id) {
    return session.engine().FindObjectOfType<UpgradesController>()->GetModel(id).CurrentLevel();
}

TEST(ShopScenarioTest, APurchaseRaisesTheLevelTakesThePriceOnceAndSurvivesARestart) {
    auto device = EarlierProgress({}, 500.0f);
    HotelSession session(device);
    session.Launch();
    // Walked before the purchase as the yardstick; the later walk lasts the same second, so the
    // two results compare directly.
    const float speedBefore = session.Walk({1, 0, 0}, 1.0);
    UpgradeShopItemView& row = OpenShopAt(session, "Worker");
    EXPECT_EQ(row._priceText->text(), "60");
    TapBuy(session, row);
    // 500 - 60 = 440. The single purchase raises two upgrades at once, and the open row moves on
    // to its next price without being reopened.
    EXPECT_FLOAT_EQ(session.balance(), 440.0f);
    EXPECT_EQ(Level(session, UpgradeIds::MovementSpeed), 1);
    EXPECT_EQ(Level(session, UpgradeIds::HandCapacity), 1);
    EXPECT_EQ(row._priceText->text(), "96");
    session.Tap(Element(session, "HUD/UpgradeShop/Model/Panel/Close"));
    EXPECT_GT(session.Walk({-1, 0, 0}, 1.0), speedBefore + 0.3f) << "the worker walks faster at once";

    session.Launch();
    EXPECT_FLOAT_EQ(session.balance(), 440.0f) << "the price was taken once";
    EXPECT_EQ(Level(session, UpgradeIds::MovementSpeed), 1);
    // The row is looked up again after the relaunch, because the earlier reference belongs to the
    // scene that was replaced.
    EXPECT_EQ(OpenShopAt(session, "Worker")._priceText->text(), "96");
}

TEST(ShopScenarioTest, ALockedEntryOpensOnceItsPlaceIsBought) {
    HotelSession session(EarlierProgress({}, 1000.0f));
    session.Launch();
    UpgradeShopItemView& coffee = OpenShopAt(session, "Coffee");
    EXPECT_TRUE(coffee._unavailableModel->activeInHierarchy());
    EXPECT_EQ(coffee._lockText->text(), "Buy Coffee Maker to unlock");
    // A tap on the locked entry must cost nothing, although the balance would cover it.
    TapBuy(session, coffee);
    EXPECT_FLOAT_EQ(session.balance(), 1000.0f);
    session.Tap(Element(session, "HUD/UpgradeShop/Model/Panel/Close"));

    // Buys the place directly instead of paying in its zone, so the balance stays at 1000. The
    // later 750 is therefore the price of the coffee upgrade alone: 1000 - 250.
    for (Place* place : session.engine().FindObjectsOfType<Place>(true))
        if (place->Id() == "CoffeeMaker") place->Buy();
    OpenShopAt(session, "Coffee");
    // Reads the reference from the first opening: with no relaunch in between, reopening must
    // refresh that same row.
    EXPECT_FALSE(coffee._unavailableModel->activeInHierarchy());
    EXPECT_TRUE(coffee._buyButtons.front()->interactable());
    coffee._buyButtons.front()->onClick.Invoke();
    EXPECT_EQ(Level(session, UpgradeIds::CoffeeProductTime), 1);
    EXPECT_FLOAT_EQ(session.balance(), 750.0f);
}

TEST(ShopScenarioTest, TheGearPanelKeepsHapticsOffAndResetsProgressOnlyOnceConfirmed) {
    HotelSession session(EarlierProgress({"RoomOnoPlaceSecondFloor1"}, 700.0f));
    session.Launch();
    session.Tap(Element(session, "HUD/GearButton"));
    session.driver().Step();
    session.Tap(Element(session, "HUD/Settings/Model/Panel/Haptics"));
    session.Tap(Element(session, "HUD/Settings/Model/Panel/Reset"));
    // The frame lets the confirmation appear before its button is tapped.
    session.driver().Step();
    session.Tap(Element(session, "HUD/ConfirmPopup/Panel/No"));
    EXPECT_FLOAT_EQ(session.balance(), 700.0f) << "declined: nothing is lost";
    session.Tap(Element(session, "HUD/Settings/Model/Panel/Reset"));
    session.driver().Step();
    session.Tap(Element(session, "HUD/ConfirmPopup/Panel/Yes"));
    // Confirming replaces the scene; the extra frames let that finish before anything in it is
    // looked up.
    session.driver().Step(3);
    ASSERT_EQ(session.engine().activeScene().name(), "Hotel");
    EXPECT_FLOAT_EQ(session.balance(), 0.0f) << "a fresh hotel";
    EXPECT_EQ(session.engine().time().timeScale(), 1.0f) << "the panel closed with the old scene";
    Place* room = nullptr;
    for (Place* place : session.engine().FindObjectsOfType<Place>(true))
        if (place->Id() == "RoomOnoPlaceSecondFloor1") room = place;
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->IsBought());
    // The default passed to each Load is the opposite of the expected value, so a record lost in
    // the reset fails the check instead of passing by luck.
    EXPECT_TRUE(session.engine().saves().Load<bool>(std::string(SaveId::IsTutorialPassed), false));
    EXPECT_FALSE(session.engine().saves().Load<bool>("Haptic", true))
        << "the haptics choice survives the reset";

    // Launching again proves that the reset reached the save and did not merely change the running
    // scene.
    session.Launch();
    EXPECT_FLOAT_EQ(session.balance(), 0.0f);
    auto* tutorial = session.engine().FindObjectOfType<Tutorial>();
    EXPECT_FALSE(tutorial->IsRunning()) << "the reset hotel starts without the tutorial";
}

}  // namespace
}  // namespace hotel
