/*
 * Opens the upgrades window for a group of two properties and checks that its buy buttons follow
 * the player's balance while it is open. The window controller takes its window id, currency and
 * upgrade models from the scene's container, so these are bound before it is instantiated. The
 * window assets and the id-to-path entry are in place before the scene starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "framework/balance/BuyButtonElementUpv.h"
#include "framework/balance/UpgradesWindowController.h"
#include "framework/currency/PlayerSoftCurrencyCollectModel.h"
#include "framework/meta/MetaTestParts.h"
#include "framework/ui/UIScene.h"

namespace {

using namespace OrvexCore::Game;

// The price step and the maximum level keep their defaults, since the test never buys anything and
// only the first level's price matters.
Balance::UpgradePropertyDataConfig PricedForWindow(const std::string& id, double price) {
    Balance::UpgradePropertyDataConfig config;
    config.id = id;
    config.caption = id;
    config.priceConfig.formula = Balance::GameBalanceFormula::Plus;
    config.priceConfig.start = price;
    config.valueConfig.formula = Balance::GameBalanceFormula::Plus;
    config.valueConfig.start = 1;
    config.valueConfig.step = 1;
    return config;
}

TEST(UpgradesWindow, ListsTheGroupAndFollowsTheCurrencyUntilItCloses) {
    UIScene scene;
    scene.folder.Write("UI/Upgrades", ProjectAsset("UI/Upgrades"));
    scene.folder.Write("UI/UpgradePropertyView", ProjectAsset("UI/UpgradePropertyView"));
    scene.settings.uiWindows.windows = {{"Upgrades", "UI/Upgrades"}};
    scene.settings.upgrades.upgradesWindowId = "Upgrades";
    engine::SaveStore store(std::make_shared<engine::MemorySaveBackend>(), "save");
    Settings::GameCoreSettings::SoftCurrency currency;
    scene.Start();
    scene.scene->BindInstance(store);
    scene.scene->BindInstance(scene.settings.upgrades);
    scene.scene->Bind<Controllers::UpgradesController>().AsSingle();
    Models::PlayerSoftCurrencyCollectModel player(store, currency);
    scene.scene->BindInstance(player);
    auto& windows = scene.scene->Instantiate<Controllers::UpgradesWindowController>();

    Balance::UpgradesGroupDataConfig group;
    group.propertyConfigs = {PricedForWindow("speed", 30), PricedForWindow("hands", 80)};
    windows.RunWindow(group, "Shop");
    // The dialog need not exist when RunWindow returns, so the scene is driven until it appears.
    // The assert ends the test if it never does, before the pointer is used.
    ASSERT_TRUE(scene.driver.RunUntil([&] { return windows.dialog() != nullptr; }, 120));
    auto* dialog = windows.dialog();
    EXPECT_TRUE(windows.isRunning);
    EXPECT_EQ(dialog->_txtCaption->text(), "Shop");
    ASSERT_EQ(dialog->propertyViews().size(), 2u);
    auto* buySpeed = dialog->propertyViews()[0]->GetComponentInChildren<Views::UI::BuyButtonElementUpv>();
    auto* buyHands = dialog->propertyViews()[1]->GetComponentInChildren<Views::UI::BuyButtonElementUpv>();
    ASSERT_TRUE(buySpeed && buyHands);
    EXPECT_FALSE(buySpeed->_button->interactable());
    // A balance of 50 covers the price of 30 but not that of 80, so just one of the two buttons
    // turns on.
    player.Earn(50);
    EXPECT_TRUE(buySpeed->_button->interactable()) << "revalidated on the currency change";
    EXPECT_FALSE(buyHands->_button->interactable());

    dialog->_btnClose->onClick.Invoke();
    EXPECT_FALSE(windows.isRunning);
    // The balance is now 150, enough for the 80. The button staying off shows that the window
    // stopped listening when it was closed.
    player.Earn(100);
    EXPECT_FALSE(buyHands->_button->interactable()) << "a closing window is left alone";
}

}  // namespace
