/*
 * Tests the dispensers that supply the worker: generators that make items over time up to a
 * capacity, and storages that always have one to give. Items are taken either straight from a
 * generator, which isolates its production timing, or by standing the worker in the dispenser's
 * zone and letting it fill. Time passes only through the driver, so the waits are chosen just
 * before or just after the moment something is due. Upgrades supply capacity and production time,
 * and a label view and a manager are checked against the same dispensers.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/ui/Text.h"
#include "game/ui/GeneratorView.h"
#include "tests/game/guests/ServiceScene.h"

namespace hotel {
namespace {

// A towel storage at (-8, 0, 8) and a coffee maker at (-8, 0, -8); the worker carries at most 3 items.
struct SupplyTest : testing::ServiceScene {
    static constexpr engine::Vector3 TowelsAt{-8, 0, 8};
    static constexpr engine::Vector3 CoffeeAt{-8, 0, -8};

    // Takes an item directly, with no worker or zone involved and no time passing. The result is
    // null when the generator is empty.
    Item* TakeFrom(Generator& maker) {
        Item* item = maker.TryTake();
        return item;
    }
    void WorkerAt(engine::Vector3 at) { WorkerTo(at + engine::Vector3(0, 0.1f, 0)); }
};

TEST_F(SupplyTest, ACoffeeMakerFillsToItsCapacityStopsAndRestartsTheMomentOneIsTaken) {
    Generator* maker = MakeCoffeeMaker(CoffeeAt);
    int countChanges = 0;
    maker->ItemsCountChanged.Add([&] { ++countChanges; });
    // One step lets the new generator start before its spawning state is read.
    driver.Step();
    EXPECT_TRUE(maker->IsSpawning());
    // A coffee takes 2 s, so 5.9 s yields two and the third is due at 6 s. The next 0.2 s steps
    // over that moment.
    driver.RunSeconds(5.9);
    EXPECT_EQ(maker->GeneratedCount(), 2);
    driver.RunSeconds(0.2);
    EXPECT_EQ(maker->GeneratedCount(), 3);
    EXPECT_FALSE(maker->IsSpawning());
    driver.RunSeconds(4.0);
    EXPECT_EQ(maker->GeneratedCount(), 3) << "full, it waits";
    EXPECT_EQ(countChanges, 3);

    // All three are taken without running the driver, so no new coffee can appear in between and
    // the heights compare items of one stack.
    Item* newest = TakeFrom(*maker);
    Item* middle = TakeFrom(*maker);
    Item* oldest = TakeFrom(*maker);
    ASSERT_TRUE(newest && middle && oldest);
    EXPECT_GT(newest->transform().position().y, middle->transform().position().y) << "taken from the top";
    EXPECT_GT(middle->transform().position().y, oldest->transform().position().y);
    EXPECT_TRUE(maker->IsSpawning()) << "restarted at the first take";
    EXPECT_EQ(TakeFrom(*maker), nullptr);
    EXPECT_FALSE(maker->Takeable());
    // Production restarted with the first take, and one 2 s cycle fits into 2.1 s.
    driver.RunSeconds(2.1);
    EXPECT_EQ(maker->GeneratedCount(), 1);
}

TEST_F(SupplyTest, AMakerThatIsNotBoughtMakesNothingUntilItIsBought) {
    Generator* maker = MakeCoffeeMaker(CoffeeAt, false);
    driver.RunSeconds(3.0);
    EXPECT_EQ(maker->GeneratedCount(), 0);
    maker->Buy();
    driver.RunSeconds(2.1);
    EXPECT_EQ(maker->GeneratedCount(), 1);
}

TEST_F(SupplyTest, ACapacityUpgradeShowsAtOnceButAFullMakerResumesOnlyWhenOneIsTaken) {
    Generator* maker = MakeCoffeeMaker(CoffeeAt);
    GeneratorView* view = nullptr;
    {
        // The hold lasts to the end of the block, so the generator and both labels are assigned
        // before it is released.
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* labels = engine.CreateGameObject("CoffeeLabels");
        view = labels->AddComponent<GeneratorView>();
        view->_generator = maker;
        view->_generatedText =
            engine.CreateGameObject("Made", &labels->transform())->AddComponent<engine::Text>();
        view->_capacityText =
            engine.CreateGameObject("Holds", &labels->transform())->AddComponent<engine::Text>();
    }
    driver.RunSeconds(6.5);
    EXPECT_EQ(view->_generatedText->text(), "3");
    EXPECT_EQ(view->_capacityText->text(), "3");

    // Raises the capacity from 3 to 4 while the generator stands full at 3. The label follows at
    // once, but production is not woken by the upgrade.
    upgrades->LevelUp(&coffeeCapacity);
    EXPECT_EQ(view->_capacityText->text(), "4");
    driver.RunSeconds(3.0);
    EXPECT_EQ(maker->GeneratedCount(), 3);
    EXPECT_FALSE(maker->IsSpawning());

    TakeFrom(*maker);
    EXPECT_EQ(view->_generatedText->text(), "2");
    // Two coffees remain and the capacity is now 4, so two cycles of 2 s fill it: 4.2 s covers
    // both.
    driver.RunSeconds(4.2);
    EXPECT_EQ(view->_generatedText->text(), "4");
}

TEST_F(SupplyTest, AWorkerGetsOneItemPerInteractionUntilTheHandsAreFullAndAStorageNeverRunsOut) {
    Storage* towels = MakeDispenser<Storage>("TowelStorage", TowelsAt, towel);
    int taken = 0;
    towels->TookItem.Add([&] { ++taken; });
    driver.Step();
    WorkerAt(TowelsAt);
    // One and a half fills hand over one towel and leave the second unfinished. Three more bring
    // the total to 4.5 fill times, enough for the three the hands can hold.
    driver.RunSeconds(ZoneTime * 1.5);
    EXPECT_EQ(Carried(*player), 1);
    driver.RunSeconds(ZoneTime * 3);
    EXPECT_EQ(Carried(*player), 3);
    driver.RunSeconds(2.0);
    EXPECT_EQ(Carried(*player), 3) << "full hands get nothing";
    EXPECT_EQ(towels->InteractableCharacterZone()->Progress(), 0.0f) << "and the zone does not fill";
    EXPECT_FALSE(towels->CanInteract(*player));
    EXPECT_EQ(taken, 3);

    // Each round empties the hands, leaves the zone and comes back for three more, so the storage
    // gives twelve towels in all without running dry.
    for (int round = 0; round < 3; ++round) {
        player->DropItems();
        WorkerTo(WorkerAway);
        driver.Step(2);
        WorkerAt(TowelsAt);
        driver.RunSeconds(ZoneTime * 4);
        EXPECT_EQ(Carried(*player), 3);
    }
}

TEST_F(SupplyTest, AnEmptyMakerRefusesAndItsZoneDoesNotFill) {
    Generator* maker = MakeCoffeeMaker(CoffeeAt);
    driver.Step();
    WorkerAt(CoffeeAt);
    driver.RunSeconds(1.0);
    EXPECT_EQ(Carried(*player), 0);
    EXPECT_EQ(maker->InteractableCharacterZone()->Progress(), 0.0f);
    // After the first second the coffee still needs another, and the zone starts to fill only when
    // there is something to give. The wait is therefore 1 s plus one full ZoneTime, with 0.1 s to
    // spare.
    driver.RunSeconds(1.0 + ZoneTime + 0.1);
    EXPECT_EQ(Carried(*player), 1) << "served as soon as the first coffee is ready";
    EXPECT_EQ(maker->GeneratedCount(), 0);
}

TEST_F(SupplyTest, AMakerWithoutCapacityOrProductionTimeIsReportedAndMakesOneItemAtATime) {
    Upgrade none = testing::MakeUpgrade("NoCapacity", 0.0f, 0.0f, 1);
    Upgrade instant = testing::MakeUpgrade("NoProductionTime", 0.0f, 0.0f, 1);
    // Replaces the scene's list. The two new upgrades start at 0 with step 0, so their value is 0
    // at any level.
    upgrades->SetUpgrades({&speed, &hands, &none, &instant});
    engine::LogCapture log;
    Generator* maker = MakeCoffeeMaker(CoffeeAt);
    // The identifiers are switched before any time runs, so the generator works with the zero
    // values from its first step.
    maker->_capacitySelect.Text = "NoCapacity";
    maker->_productionTimeSelect.Text = "NoProductionTime";
    driver.RunSeconds(1.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Generator 'CoffeeMaker' has a capacity of 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Generator 'CoffeeMaker' has a production time of 0"));
    // With a capacity of 0 the generator still makes a single item and then waits, rather than
    // making none or piling them up without end.
    EXPECT_EQ(maker->GeneratedCount(), 1);
    EXPECT_NE(TakeFrom(*maker), nullptr);
    driver.RunSeconds(0.1);
    EXPECT_EQ(maker->GeneratedCount(), 1) << "taking one makes the next";
}

TEST_F(SupplyTest, TheDispenserManagerFindsTheMakerOfAnItemKind) {
    Storage* towels = MakeDispenser<Storage>("TowelStorage", TowelsAt, towel);
    Generator* maker = MakeCoffeeMaker(CoffeeAt);
    DispenserManager* manager = engine.CreateGameObject("Dispensers")->AddComponent<DispenserManager>();
    manager->_dispensers = {towels, maker};
    EXPECT_EQ(manager->GetItemDispenser(coffee.GetComponent<Item>()), maker);
    EXPECT_EQ(manager->GetItemDispenser(towel.GetComponent<Item>()), towels);
    // No dispenser in the list gives water, so the answer is null, the same as for a null item.
    EXPECT_EQ(manager->GetItemDispenser(water.GetComponent<Item>()), nullptr);
    EXPECT_EQ(manager->GetItemDispenser(nullptr), nullptr);
}

}  // namespace
}  // namespace hotel
