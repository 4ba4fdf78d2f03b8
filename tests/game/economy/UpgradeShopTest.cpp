/*
 * Builds the upgrade shop in a headless engine and buys through it the way a player would, by
 * clicking rows. A click goes from the row to the shop, which takes the price from the balance and
 * raises the levels held by the upgrades controller; row texts, markers, level bars and haptic
 * ticks are then compared with that state. The popup's entries must be set before its first Show,
 * because that is when the rows are made, and later openings reuse them. The last tests need no
 * popup: they check place names and the catalog that reads shop entries from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di/ProjectContext.h"
#include "engine/events/Log.h"
#include "engine/platform/core/PlatformHaptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/haptics/HapticService.h"
#include "game/core/PauseManager.h"
#include "game/core/PlaceId.h"
#include "game/core/SignalHub.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/Balance.h"
#include "game/economy/Shop.h"
#include "game/economy/UpgradeCatalog.h"
#include "game/economy/UpgradeProgressBarView.h"
#include "game/economy/UpgradeShopItemCatalog.h"
#include "game/economy/UpgradeShopItemView.h"
#include "game/economy/UpgradeShopPopup.h"
#include "game/economy/UpgradeView.h"
#include "game/economy/UpgradesController.h"
#include "game/places/Place.h"
#include "game/ui/ProgressSlider.h"

namespace hotel {
namespace {

Upgrade MakeUpgrade(std::string_view id, float start, float step, int maxLevel) {
    Upgrade upgrade;
    upgrade.Name = std::string(id) + " name";
    upgrade.UpgradeSelect.Text = std::string(id);
    upgrade.Property = {start, step, Formula::Plus};
    upgrade.MaxLevel = maxLevel;
    return upgrade;
}

// The shop as the hotel builds it: a popup whose panel holds one row per entry, each row with an icon,
// name, price, one buy button, a lock marker and an upgrade view (name, value, step, markers, level bar)
// per upgrade. Rows and views come from templates through the container.
struct UpgradeShopTest : ::testing::Test {
    // The order of these members matters: the driver is built on the engine and the haptic service
    // on the device, so each must come after what it refers to.
    engine::DesktopHaptics device;
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    OrvexCoreModules::OrvexCore::Module::Haptic::HapticService haptics{device};
    std::unique_ptr<engine::ProjectContext> project;

    // From level 0 to the top, speed goes from 4 to 5, hands from 3 to 7 and coffee from 4 down to
    // 2.5. The differing top levels let one upgrade reach its maximum before another.
    Upgrade speed = MakeUpgrade(UpgradeIds::MovementSpeed, 4.0f, 0.5f, 2);
    Upgrade hands = MakeUpgrade(UpgradeIds::HandCapacity, 3.0f, 1.0f, 4);
    Upgrade coffee = MakeUpgrade(UpgradeIds::CoffeeProductTime, 4.0f, -0.5f, 3);
    // Components living on engine objects; the constructor fills these pointers in and the fixture
    // never deletes them.
    SignalHub* hub = nullptr;
    Balance* balance = nullptr;
    Shop* shop = nullptr;
    UpgradesController* upgrades = nullptr;
    PauseManager* pause = nullptr;
    UpgradeShopPopup* popup = nullptr;
    Place* coffeeMaker = nullptr;

    // Works in a fixed order: templates first, then services and popup, then the container that
    // binds those services, and last the popup's injection and one step to start everything.
    UpgradeShopTest() {
        engine.SetHaptics(&device);
        engine.templates().Register("UpgradeView", [](engine::GameObject& root) {
            auto* view = root.AddComponent<UpgradeView>();
            view->_nameText = root.AddComponent<engine::Text>();
            view->_currentValue = MakeChild<engine::Text>(root, "Value");
            view->_deltaText = MakeChild<engine::Text>(root, "Delta");
            view->_hideIfMax = root.engine().CreateGameObject("Rising", &root.transform());
            view->_showIfMax = root.engine().CreateGameObject("AtMax", &root.transform());
            auto* bar = MakeChild<UpgradeProgressBarView>(root, "Bar");
            bar->_progressSlider = bar->gameObject().AddComponent<ProgressSlider>();
            // With a minimum of 0 the slider's value is the plain share of levels reached, such as
            // 0.75 for level 3 of 4.
            bar->_progressSlider->_minValue = 0.0f;
            view->_progressBarView = bar;
        });
        // Looks up the upgrade view template when a row is built, so that template has to be
        // registered by then. It captures the fixture to reach the engine.
        engine.templates().Register("ShopRow", [this](engine::GameObject& root) {
            auto* row = root.AddComponent<UpgradeShopItemView>();
            row->_icon = root.AddComponent<engine::Image>();
            row->_nameText = MakeChild<engine::Text>(root, "Name");
            row->_priceText = MakeChild<engine::Text>(root, "Price");
            row->_buyButtons = {MakeChild<engine::Button>(root, "Buy")};
            row->_unavailableModel = root.engine().CreateGameObject("Lock", &root.transform());
            row->_lockText = row->_unavailableModel->AddComponent<engine::Text>();
            row->_upgradeViewTemplate = engine.templates().Find("UpgradeView");
            row->_upgradeViewParent = &root.transform();
        });
        {
            // Holds activation until the block ends, so the services and the popup have their
            // references to one another before the hold is released.
            engine::Engine::ActivationHold hold(engine);
            engine::GameObject* services = engine.CreateGameObject("Services");
            hub = services->AddComponent<SignalHub>();
            balance = services->AddComponent<Balance>();
            balance->SetSignalHub(hub);
            shop = services->AddComponent<Shop>();
            shop->_balance = balance;
            upgrades = services->AddComponent<UpgradesController>();
            upgrades->SetUpgrades({&speed, &hands, &coffee});
            upgrades->SetSignalHub(hub);
            pause = services->AddComponent<PauseManager>();
            coffeeMaker = engine.CreateGameObject("CoffeeMaker")->AddComponent<Place>();
            // The same identifier is used as the required place of the locked entry, which is how
            // buying this place opens that row.
            coffeeMaker->_id = std::string(PlaceId::CoffeeMaker);

            engine::GameObject* popupObject = engine.CreateGameObject("Shop");
            popup = popupObject->AddComponent<UpgradeShopPopup>();
            popup->PauseManager = pause;
            popup->_shop = shop;
            popup->_model = engine.CreateGameObject("Panel", &popupObject->transform());
            // The panel starts closed. Only the panel is switched off here; the popup's own object
            // stays active.
            popup->_model->SetActive(false);
            popup->_shopItemsParent = &popup->_model->transform();
            popup->_upgradeShopItemViewTemplate = engine.templates().Find("ShopRow");
        }
        // The installer dereferences the service pointers, so the project has to run after the
        // block that assigns them.
        project = std::make_unique<engine::ProjectContext>(engine);
        project->AddInstaller([this](engine::Container& bindings) {
            bindings.BindInstance(*hub);
            bindings.BindInstance(*shop);
            bindings.BindInstance(*upgrades);
            bindings.Bind<OrvexCore::Game::API::IHapticService>().FromInstance(haptics);
        });
        project->Run();
        // The popup was created directly on the engine rather than through the container, so it
        // has to be injected by hand before it can make rows.
        project->container().Inject(*popup);
        driver.Step();
    }
    // Drops the container while the services it was bound to still exist, then takes the device
    // away from the engine before the members are destroyed.
    ~UpgradeShopTest() override {
        project.reset();
        engine.SetHaptics(nullptr);
    }

    // Creates an object under the root and returns the new component on it, so a template can wire
    // the component into a field in one expression.
    template <class T>
    static T* MakeChild(engine::GameObject& root, const std::string& name) {
        return root.engine().CreateGameObject(name, &root.transform())->AddComponent<T>();
    }

    // The price is start * step ^ level, so the defaults give 100, 200, 400 and 800. A step of 1
    // keeps the price constant, which makes balances easy to plan.
    UpgradeShopItem Item(std::string name, std::vector<Upgrade*> list, float start = 100.0f,
                         float step = 2.0f) {
        UpgradeShopItem item;
        item.Name = std::move(name);
        item._icon = "icon_" + item.Name;
        item._price = {start, step, Formula::Exponent};
        item._upgrades = std::move(list);
        return item;
    }
    UpgradeShopItemView& Row(std::size_t index) { return *popup->Rows().at(index); }
    // A label that was never wired reads as a marker text, so the comparison fails with a message
    // instead of crashing on a null pointer.
    static std::string Text(const engine::Text* text) { return text ? text->text() : "<none>"; }
    static bool Interactable(UpgradeShopItemView& row) { return row._buyButtons[0]->interactable(); }
    // Raises the click event without asking whether the button is interactable, so a click on a
    // closed row checks that the purchase itself is refused.
    void Click(UpgradeShopItemView& row) { row._buyButtons[0]->onClick.Invoke(); }
};

TEST_F(UpgradeShopTest, ARowShowsItsEntryAndItsPriceDoublesWithEachPurchase) {
    popup->_upgradeShopItems = {Item("Worker", {&hands})};
    balance->Earn(1000.0f);
    popup->Show();
    UpgradeShopItemView& row = Row(0);
    EXPECT_EQ(row._icon->sprite(), "icon_Worker");
    EXPECT_EQ(Text(row._nameText), "Worker");
    ASSERT_EQ(row.UpgradeViews().size(), 1u);
    UpgradeView& view = *row.UpgradeViews()[0];
    EXPECT_EQ(Text(view._nameText), "HandCapacity name");
    EXPECT_EQ(Text(view._deltaText), "1");
    EXPECT_EQ(Text(view._currentValue), "3");
    // Counts from here, so ticks played before the first purchase do not matter.
    const int ticksBefore = device.playCount();
    // The price is read before each click and the balance and value after it: 1000 - 100 = 900,
    // then - 200 = 700, then - 400 = 300. The next price, 800, is more than what is left.
    for (const auto& [price, balanceAfter, value] :
         {std::tuple{"100", 900.0f, "4"}, std::tuple{"200", 700.0f, "5"}, std::tuple{"400", 300.0f, "6"}}) {
        EXPECT_EQ(Text(row._priceText), price);
        Click(row);
        EXPECT_FLOAT_EQ(balance->Amount(), balanceAfter);
        EXPECT_EQ(Text(view._currentValue), value);
    }
    EXPECT_EQ(upgrades->GetModel(hands).CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(upgrades->GetValue(UpgradeIds::HandCapacity), 6.0f);
    EXPECT_EQ(device.playCount() - ticksBefore, 3) << "one haptic tick per purchase";
    // Level 3 of 4.
    EXPECT_FLOAT_EQ(view._progressBarView->_progressSlider->Value(), 0.75f);
    // Too little money: nothing changes and the row stays as it was.
    Click(row);
    EXPECT_FLOAT_EQ(balance->Amount(), 300.0f);
    EXPECT_EQ(upgrades->GetModel(hands).CurrentLevel(), 3);
    EXPECT_EQ(Text(row._priceText), "800");
}

TEST_F(UpgradeShopTest, AnEntryOfTwoUpgradesFollowsTheHigherLevelAndEndsAtMax) {
    // With a step of 1 the price stays at 10, so the 40 earned pays for exactly the four levels
    // that hands needs.
    popup->_upgradeShopItems = {Item("Worker", {&speed, &hands}, 10.0f, 1.0f)};
    balance->Earn(40.0f);
    popup->Show();
    UpgradeShopItemView& row = Row(0);
    UpgradeView& first = *row.UpgradeViews()[0];
    UpgradeView& second = *row.UpgradeViews()[1];
    // Each click raises both upgrades. After two, speed is at its top of 2 while hands stands at 2
    // of 4.
    Click(row);
    Click(row);
    EXPECT_TRUE(first.IsMax());
    EXPECT_TRUE(first._showIfMax->activeSelf());
    EXPECT_FALSE(first._hideIfMax->activeSelf());
    EXPECT_FLOAT_EQ(first._progressBarView->_progressSlider->Value(), 1.0f);
    EXPECT_FALSE(second.IsMax());
    // The entry's level is the highest among its upgrades. Here both are at 2; after the next two
    // clicks only hands moves on, and the entry follows it to 4.
    EXPECT_EQ(popup->_upgradeShopItems[0].GetCurrentLevel(*upgrades), 2);
    // One upgrade at its top does not close the row. It stays open until all of its upgrades are
    // there.
    EXPECT_TRUE(Interactable(row));
    // These clicks still cost 10 each although speed can rise no further, taking the balance from
    // 20 to 0.
    Click(row);
    Click(row);
    EXPECT_EQ(upgrades->GetModel(speed).CurrentLevel(), 2) << "an upgrade at its top stays there";
    EXPECT_EQ(upgrades->GetModel(hands).CurrentLevel(), 4);
    EXPECT_TRUE(second.IsMax());
    EXPECT_EQ(Text(row._priceText), "Max");
    EXPECT_FALSE(Interactable(row));
    EXPECT_FLOAT_EQ(balance->Amount(), 0.0f) << "a balance equal to the price buys and leaves 0";
    // With money in hand again, the refusal of the next click comes from the row being at Max and
    // not from an empty balance.
    balance->Earn(100.0f);
    Click(row);
    EXPECT_FLOAT_EQ(balance->Amount(), 100.0f) << "a row at Max takes no money";
    // Reopening keeps a maxed row closed.
    popup->Hide();
    popup->Show();
    EXPECT_FALSE(Interactable(row));
    EXPECT_EQ(Text(row._priceText), "Max");
}

TEST_F(UpgradeShopTest, ALockedEntryOpensOnceItsPlaceIsBoughtAndRowsAreMadeOnce) {
    UpgradeShopItem locked = Item("Coffee", {&coffee});
    locked._hasRequiredPlace = true;
    locked._requiredPlace = std::string(PlaceId::CoffeeMaker);
    popup->_upgradeShopItems = {Item("Worker", {&hands}), locked};
    balance->Earn(1000.0f);
    popup->Show();
    ASSERT_EQ(popup->Rows().size(), 2u);
    EXPECT_TRUE(popup->HoldsPause());
    UpgradeShopItemView& row = Row(1);
    EXPECT_FALSE(Interactable(row));
    EXPECT_TRUE(row._unavailableModel->activeSelf());
    // The text is built from the place's identifier, split into words by PlaceName.
    EXPECT_EQ(Text(row._lockText), "Buy Coffee Maker to unlock");
    EXPECT_FALSE(Row(0)._unavailableModel->activeSelf());
    // Calls the handler directly, past the disabled button, with ten times the price in the
    // balance, so only the lock can stop the purchase.
    row.BuyButton();
    EXPECT_FLOAT_EQ(balance->Amount(), 1000.0f) << "a locked entry cannot be bought at all";
    popup->Hide();
    EXPECT_FALSE(popup->HoldsPause());

    // The place is bought while the popup is hidden, so the next Show has to bring the existing
    // row up to date.
    coffeeMaker->Buy();
    popup->Show();
    EXPECT_EQ(popup->Rows().size(), 2u);
    // The panel's child count is checked besides the row list, since rows made again would leave
    // extra objects under the panel even if the list had been replaced. The reference held in row
    // also relies on this reuse.
    EXPECT_EQ(popup->_shopItemsParent->childCount(), 2);
    EXPECT_TRUE(Interactable(row));
    EXPECT_FALSE(row._unavailableModel->activeSelf());
    Click(row);
    EXPECT_EQ(upgrades->GetModel(coffee).CurrentLevel(), 1);
}

TEST_F(UpgradeShopTest, LevelsBoughtPersistAndARestartShowsThem) {
    popup->_upgradeShopItems = {Item("Worker", {&hands})};
    balance->Earn(100.0f);
    popup->Show();
    Click(Row(0));
    // Stands in for a restart: a fresh controller on the same engine has no level of its own and
    // must read it from the save store that the first one wrote to.
    UpgradesController* second = engine.CreateGameObject("Again")->AddComponent<UpgradesController>();
    second->SetUpgrades({&hands});
    EXPECT_EQ(second->GetModel(hands).CurrentLevel(), 1);
    // The price is worked out from the level in the given controller, so level 1 gives 100 * 2 =
    // 200.
    EXPECT_EQ(popup->_upgradeShopItems[0].GetPrice(*second), 200.0f);
}

TEST(UpgradeShopItemViewTest, PlaceNamesAreSpacedAtCapitalsAndNumbers) {
    EXPECT_EQ(UpgradeShopItemView::PlaceName("CoffeeMaker"), "Coffee Maker");
    // A digit after a letter starts a new word just as a capital does, while the first capital
    // adds no leading space.
    EXPECT_EQ(UpgradeShopItemView::PlaceName("Treadmill1"), "Treadmill 1");
    EXPECT_EQ(UpgradeShopItemView::PlaceName("Kitchen"), "Kitchen");
}

TEST(UpgradeShopItemCatalogTest, EntriesNamingUnknownUpgradesOrPlacesAreLoggedAndLeftOut) {
    UpgradeCatalog upgrades;
    upgrades.Add(MakeUpgrade(UpgradeIds::HandCapacity, 3, 1, 7));
    upgrades.Add(MakeUpgrade(UpgradeIds::CoffeeProductTime, 4, 0.35f, 6));
    engine::LogCapture log;
    UpgradeShopItemCatalog catalog;
    // Of these five entries, Ghost, Cafe and Cheap each have one fault and are left out; Worker
    // and Coffee are kept. The result is false as soon as an entry is dropped, even though the
    // good ones are loaded.
    const bool clean = catalog.LoadText(R"({"items": [
        {"Name": "Worker", "Icon": "w", "Price": {"StartValue": 60, "Step": 1.6, "Formula": "Exponent"},
         "Upgrades": ["HandCapacity"]},
        {"Name": "Ghost", "Price": {"StartValue": 1, "Step": 1, "Formula": "Plus"}, "Upgrades": ["NoSuch"]},
        {"Name": "Cafe", "Price": {"StartValue": 1, "Step": 1, "Formula": "Plus"}, "RequiredPlace": "Moon",
         "Upgrades": ["CoffeeProductTime"]},
        {"Name": "Coffee", "Price": {"StartValue": 250, "Step": 1.7, "Formula": "Exponent"},
         "RequiredPlace": "CoffeeMaker", "Upgrades": ["CoffeeProductTime"]},
        {"Name": "Cheap", "Price": {"StartValue": 1, "Step": 1}, "Upgrades": ["HandCapacity"]}
    ]})",
                                        "ShopItems.json", upgrades);
    EXPECT_FALSE(clean);
    ASSERT_EQ(catalog.items().size(), 2u);
    EXPECT_EQ(catalog.items()[0].Name, "Worker");
    EXPECT_EQ(catalog.items()[0].Id(), "Worker");
    EXPECT_EQ(catalog.items()[0]._price.Formula, Formula::Exponent);
    // The item points at the very upgrade held by the catalog it was read against, so that catalog
    // has to outlive the items.
    EXPECT_EQ(catalog.items()[0].Upgrades().at(0), upgrades.Find(UpgradeIds::HandCapacity));
    EXPECT_TRUE(catalog.items()[1]._hasRequiredPlace);
    EXPECT_EQ(catalog.items()[1]._requiredPlace, "CoffeeMaker");
    // The indexes in these messages are positions in the JSON list, not in the loaded items:
    // Coffee is entry 3 in the text but item 1 after loading.
    const std::string file = "Shop items 'ShopItems.json': field ";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             file + "'items[1].Upgrades[0]' (\"NoSuch\") names no known upgrade"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             file + "'items[2].RequiredPlace' (\"Moon\") names no known place"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file + "'items[4].Price.Formula' is missing"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST(UpgradeShopItemCatalogTest, TheHotelsEntriesReadCleanAgainstItsUpgrades) {
    engine::LogCapture log;
    UpgradeCatalog upgrades;
    // Upgrades are loaded first because the shop entries name them by identifier. Without them the
    // second load would fail for the wrong reason, hence the ASSERT.
    ASSERT_TRUE(upgrades.LoadFile(std::string(HOTEL_SOURCE_DIR) + "/assets/Upgrades/Upgrades.json"));
    UpgradeShopItemCatalog catalog;
    EXPECT_TRUE(
        catalog.LoadFile(std::string(HOTEL_SOURCE_DIR) + "/assets/Upgrades/ShopItems.json", upgrades));
    // A lower bound, so the data can gain entries without breaking the test.
    EXPECT_GE(catalog.items().size(), 8u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace hotel
