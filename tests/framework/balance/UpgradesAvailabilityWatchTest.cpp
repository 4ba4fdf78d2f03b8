/*
 * Checks when an upgrade counts as available and when the watch controller announces it on the
 * signal hub. The container builds the watch together with a single currency model and a single
 * upgrades controller, and the fixture resolves those same two objects to change the balance and
 * create models. A balance change makes the watch compare the known models with the new amount and
 * send one of two signals, which the fixture records as true or false. Spends that follow a check
 * too closely are skipped, so the tests move time with Frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "framework/balance/UpgradesAvailabilityWatchController.h"
#include "framework/currency/PlayerSoftCurrencyCollectModel.h"
#include "framework/signals/OCSgnl.h"

namespace {

using namespace OrvexCore::Game;
namespace Signals = Misc::OCSgnl;

// The price step is 0, so the price stays the same at any level and the tests can compare it
// directly with the balance.
Balance::UpgradePropertyDataConfig Priced(const std::string& id, double price, int maxLevel = 0) {
    Balance::UpgradePropertyDataConfig config;
    config.id = id;
    config.maxLevel = maxLevel;
    config.priceConfig.formula = Balance::GameBalanceFormula::Plus;
    config.priceConfig.start = price;
    config.priceConfig.step = 0;
    config.valueConfig.formula = Balance::GameBalanceFormula::Plus;
    config.valueConfig.start = 1;
    config.valueConfig.step = 1;
    return config;
}

class UpgradesWatch : public ::testing::Test {
protected:
    UpgradesWatch() {
        // The start amount must be set before the watch is instantiated, because the currency
        // model is built from these settings.
        currency.startAmount.SetCommonValue(0);
        context.BindInstance(store);
        context.BindInstance(hub);
        context.Bind<Controllers::UpgradesController>().AsSingle();
        context.Bind<Models::PlayerSoftCurrencyCollectModel>()
            .FromMethod(
                [this] { return std::make_unique<Models::PlayerSoftCurrencyCollectModel>(store, currency); })
            .AsSingle();
        watch = &context.Instantiate<Controllers::UpgradesAvailabilityWatchController>();
        player = &context.Resolve<Models::PlayerSoftCurrencyCollectModel>();
        upgrades = &context.Resolve<Controllers::UpgradesController>();
        // The listeners are connected after the watch exists, so heard holds nothing that was sent
        // while it was being built.
        hub.Get<Signals::UpgradesSignals::UpgradeIsAvailable>().On([this] { heard.push_back(true); });
        hub.Get<Signals::UpgradesSignals::UpgradeIsNotAvailable>().On([this] { heard.push_back(false); });
    }
    void Frame(double seconds) { engine.Frame(seconds); }

    engine::Engine engine;
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();
    engine::SaveStore store{backend, "save"};
    OrvexSignals::SignalHub hub{"Scene"};
    Settings::GameCoreSettings::SoftCurrency currency;
    engine::Container context{&engine, "Scene"};
    Controllers::UpgradesAvailabilityWatchController* watch = nullptr;
    Models::PlayerSoftCurrencyCollectModel* player = nullptr;
    Controllers::UpgradesController* upgrades = nullptr;
    std::vector<bool> heard;
};

TEST_F(UpgradesWatch, AnUpgradeIsAvailableWhenAffordableUnlockedAndBelowItsMaximum) {
    auto& speed = upgrades->GetModel(Priced("speed", 50));
    // Levels start at 1, so a maximum of 1 means this model is full from the beginning, although
    // its price of 10 is covered by the 60 earned.
    auto& capped = upgrades->GetModel(Priced("capped", 10, 1));
    player->Earn(60);
    EXPECT_TRUE(watch->IsAvailable(speed));
    EXPECT_FALSE(watch->IsAvailable(capped)) << "at its maximum level";
    speed.SetLocked(true);
    EXPECT_FALSE(watch->IsAvailable(speed));
    // Speed is locked and capped is full, so neither model known to the controller qualifies. The
    // overload with a group looks at the group's configs instead, and the new "cheap" costs 5 of
    // the 60.
    EXPECT_FALSE(watch->IsAnyItemCanBeUpdated());
    Balance::UpgradesGroupDataConfig group;
    group.propertyConfigs = {Priced("cheap", 5)};
    EXPECT_TRUE(watch->IsAnyItemCanBeUpdated(group)) << "a group's models are made on demand";
}

TEST_F(UpgradesWatch, QuickSpendsAreNotCheckedButRisesAlwaysAre) {
    upgrades->GetModel(Priced("speed", 50));
    Frame(1.0);
    player->Earn(60);
    EXPECT_EQ(heard, std::vector<bool>{true});
    Frame(0.05);
    // The balance falls to 40, below the price of 50, yet no signal is sent. The last announced
    // answer stays true until the next check.
    player->Use(20);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "a spend within 0.1 s of the last check";
    player->Earn(1);
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "a rise is always checked: 41 is not enough";
    Frame(0.2);
    player->Use(41);
    // The last two entries are both false: a check sends its result even when it is the same as
    // before. This spend is checked because 0.2 s have passed.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false})) << "nothing left";
}

}  // namespace
