/*
 * Checks how places are bought, saved, reported and unlocked, and how a zone buys the places
 * listed with it. Places are mostly built under an activation hold, so the fields a test fills in
 * are set before the place wakes and looks up its record. The fixture swaps in analytics that keep
 * events as text and reaches the engine's save store, so a test can plant a record before waking
 * and read back what a purchase wrote. The zone tests add a worker and optional cameras, then
 * advance the scene's driver to follow the purchases in time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/platform/core/Analytics.h"
#include "engine/render/VirtualCamera.h"
#include "engine/save/SaveStore.h"
#include "game/places/InteractablePlace.h"
#include "game/places/InteractableState.h"
#include "game/places/PlaceZone.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel {
namespace {

struct RecordingAnalytics : engine::Analytics {
    std::vector<std::string> events;
    void Initialize() override {}
    bool initialized() const override { return true; }
    void ProgressionEvent(engine::ProgressionStatus status, std::string_view first,
                          std::string_view second) override {
        // The status is kept as its number, so one event reads "1 Kitchen Bought" and a whole list
        // can be compared at once.
        events.push_back(std::to_string(static_cast<int>(status)) + " " + std::string(first) + " " +
                         std::string(second));
    }
};

struct PlaceTest : testing::CharacterScene {
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

    // The recorder is installed before a test makes its first place, so no purchase can be
    // reported elsewhere.
    PlaceTest() { engine.SetAnalytics(analytics); }

    // A place that wakes when the test releases the hold it was made under.
    template <class T = Place>
    T* MakePlace(const std::string& id, engine::Vector3 at = {}) {
        // The identifier is set after AddComponent, so a place that must find its record has to be
        // made under a hold. The hold must be released before the test relies on what waking does.
        engine::GameObject* go = engine.CreateGameObject(id);
        go->transform().SetPosition(at);
        auto* place = go->AddComponent<T>();
        place->_id = id;
        place->_price = 100;
        return place;
    }

    PlaceSave Record(const std::string& id) { return Place::GetSave(engine.saves(), id); }
    void Store(const std::string& id, PlaceSave save) { engine.saves().Save(id, save); }
};

// Three ways to begin are compared: bought by the scene, bought by the record, and no record. The
// scene's flag wins over a record that says unbought, and that record stays as it was.
TEST_F(PlaceTest, WakeReadsTheRecordUnlessTheSceneOwnsThePlace) {
    // The 12 marks this record, so a rewrite by waking or by Buy would show up in the later
    // comparison.
    Store("Gym1", {false, 12});
    Store("Gym2", {true, 0});
    Place* preset = nullptr;
    Place* saved = nullptr;
    Place* fresh = nullptr;
    {
        engine::Engine::ActivationHold hold(engine);
        preset = MakePlace("Gym1");
        preset->_isBought = true;
        saved = MakePlace("Gym2");
        fresh = MakePlace("Gym3");
    }
    int bought = 0;
    preset->Bought.Add([&] { ++bought; });
    // Buying a place that is already owned has no effect: no event is raised and {false, 12} is
    // not replaced by {true, 0}.
    preset->Buy();
    EXPECT_TRUE(preset->IsBought());
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Record("Gym1"), (PlaceSave{false, 12}));
    EXPECT_TRUE(saved->IsBought());
    EXPECT_FALSE(fresh->IsBought());
    // A place with no stored record reports the default save instead of failing.
    EXPECT_EQ(fresh->GetSave(), PlaceSave{});
}

TEST_F(PlaceTest, BuyingHappensOnceWithOneEventOneSaveAndOneReport) {
    Place* reported = nullptr;
    Place* quiet = nullptr;
    {
        engine::Engine::ActivationHold hold(engine);
        reported = MakePlace("Kitchen");
        reported->_saveBuyInAnalytics = true;
        quiet = MakePlace("WaterStorage");
    }
    int bought = 0;
    reported->Bought.Add([&] { ++bought; });
    // The two places differ in the analytics flag, so the single recorded event shows that the
    // quiet purchase was not reported.
    reported->Buy();
    quiet->Buy();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Record("Kitchen"), (PlaceSave{true, 0}));
    EXPECT_EQ(analytics->events, std::vector<std::string>{"1 Kitchen Bought"});

    // The 7 is planted behind the place's back. A second Buy that saved again would put 0 there,
    // so finding 7 afterwards shows that nothing was written.
    Store("Kitchen", {true, 7});
    reported->Buy();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(Record("Kitchen"), (PlaceSave{true, 7}));
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_TRUE(quiet->IsBought());

    // Save takes just the number and adds the bought state itself, which is why the record reads
    // {true, 40}.
    quiet->Save(40);
    EXPECT_EQ(Record("WaterStorage"), (PlaceSave{true, 40}));
}

// An empty identifier does not stop the purchase itself, but nothing reaches the store. Waking,
// Buy and Save together log one error, not one per call.
TEST_F(PlaceTest, PlaceWithoutIdentifierIsReportedAndSavesNothing) {
    engine::LogCapture log;
    Place* place = MakePlace("");
    place->Buy();
    place->Save(3);
    EXPECT_TRUE(place->IsBought());
    EXPECT_TRUE(engine.saves().Keys().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// One row of the availability table. A place can be bought when buyOutside is false and it either
// has no required place or that place is bought. For example {false, true, false} gives false, and
// setting requiredBought turns it to true.
struct AvailabilityCase {
    bool buyOutside;
    bool hasRequired;
    bool requiredBought;
    bool available;
};

struct PlaceAvailabilityTest : PlaceTest, ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(PlaceAvailabilityTest, AvailableWhenNotBoughtOutsideAndTheRequiredPlaceIsOwned) {
    const AvailabilityCase& c = GetParam();
    // The required place becomes owned through its record, so this has to be stored before the
    // hold below is released.
    if (c.requiredBought) Store("Treadmill1", {true, 0});
    Place* place = nullptr;
    {
        engine::Engine::ActivationHold hold(engine);
        Place* required = MakePlace("Treadmill1");
        place = MakePlace("Treadmill2");
        place->_buyOutside = c.buyOutside;
        // The required place exists in every case but is linked just when the row asks for it, so
        // an unlinked place has no influence.
        if (c.hasRequired) place->_requiredPlaceToBuy = required;
    }
    EXPECT_EQ(place->IsAvailableToBuy(), c.available);
}

INSTANTIATE_TEST_SUITE_P(Place, PlaceAvailabilityTest,
                         ::testing::Values(AvailabilityCase{false, false, false, true},
                                           AvailabilityCase{false, true, false, false},
                                           AvailabilityCase{false, true, true, true},
                                           AvailabilityCase{true, false, false, false},
                                           AvailabilityCase{true, true, true, false}));

// The second dependent is already owned through its record and so has nothing to wait for. The
// other two hear the event once, even though the required place's event is raised twice.
TEST_F(PlaceTest, DependentsThatWaitedHearAvailableToBuyOnceWhenTheRequiredPlaceIsBought) {
    Store("Sunbed3", {true, 0});
    Place* required = nullptr;
    std::vector<Place*> dependents;
    {
        engine::Engine::ActivationHold hold(engine);
        required = MakePlace("Sunbed1");
        for (const char* id : {"Sunbed2", "Sunbed3", "Sunbed4"}) {
            dependents.push_back(MakePlace(id));
            dependents.back()->_requiredPlaceToBuy = required;
        }
    }
    // The listeners keep a reference to this vector and an index into it, so it gets its final
    // size before they are added.
    std::vector<int> heard(dependents.size(), 0);
    for (size_t i = 0; i < dependents.size(); ++i)
        dependents[i]->AvailableToBuy.Add([&heard, i] { ++heard[i]; });
    required->Buy();
    // Buy would not raise the event a second time, so it is raised by hand. A dependent that was
    // still listening would then count 2.
    required->Bought.Invoke();
    EXPECT_EQ(heard, (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(dependents[0]->IsAvailableToBuy());
}

// Follows three places: owned from the scene, unsold, and bought between waking and the first
// frame. The free state must be shown once for each owned place, whichever of start and purchase
// comes first.
TEST_F(PlaceTest, OwnedInteractablePlaceEntersItsFreeStateOnceAtStartOrAtPurchase) {
    InteractablePlace* owned = nullptr;
    InteractablePlace* forSale = nullptr;
    InteractablePlace* boughtEarly = nullptr;
    std::vector<int> shown(3, 0);
    {
        engine::Engine::ActivationHold hold(engine);
        std::vector<InteractablePlace*> places;
        for (const char* id :
             {"RoomOnoPlaceSecondFloor1", "RoomOnoPlaceSecondFloor2", "RoomTwoPlacesSecondFloor1"}) {
            auto* place = MakePlace<InteractablePlace>(id);
            place->_interactableState = place->gameObject().AddComponent<InteractableState>();
            // The index is taken before the push, so it matches the place's position in both
            // vectors.
            const size_t i = places.size();
            place->_interactableState->ShowView.Add([&shown, i] { ++shown[i]; });
            places.push_back(place);
        }
        owned = places[0];
        owned->_isBought = true;
        forSale = places[1];
        boughtEarly = places[2];
    }
    // This purchase comes before the first frame. The place can take a guest right away, and the
    // start that follows must not show the free state again, hence 1 and not 2 in the last slot.
    boughtEarly->Buy();
    EXPECT_TRUE(boughtEarly->CanCheckIn());
    driver.Step();
    EXPECT_TRUE(owned->CanCheckIn());
    EXPECT_FALSE(forSale->CanCheckIn());
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1}));

    forSale->Buy();
    EXPECT_TRUE(forSale->CanCheckIn());
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1}));
}

// Sets up a zone at the origin with a worker, and collects the identifiers of bought places in the
// order their events arrive. With a slide of 1.0 s and a delay of 0.5 s, a place with a camera
// takes 1.5 s of the tour.
struct PlaceZoneTest : PlaceTest {
    Player* worker = nullptr;
    PlaceZone* kitchen = nullptr;
    std::vector<std::string> boughtOrder;

    PlaceZoneTest() {
        engine::Engine::ActivationHold hold(engine);
        worker = engine.CreateGameObject("Worker")->AddComponent<Player>();
        kitchen = MakePlace<PlaceZone>("Kitchen");
        kitchen->_cameraSlideDuration = 1.0f;
        kitchen->_buyDelay = 0.5f;
        kitchen->SetPlayer(worker);
    }

    // Makes a place and lists it with the kitchen. Callers hold activation around this, since the
    // camera fields are filled in after the component is added.
    Place* Add(const std::string& id, engine::Vector3 at, bool withCamera) {
        Place* place = MakePlace(id, at);
        place->Bought.Add([this, id] { boughtOrder.push_back(id); });
        if (withCamera) {
            place->_changeCameraAtBuy = true;
            engine::GameObject* camera = engine.CreateGameObject(id + "Camera");
            // The camera begins switched off, so an active camera object later means that the tour
            // has reached this place.
            camera->SetActive(false);
            place->_buyCamera = camera->AddComponent<engine::VirtualCamera>();
        }
        kitchen->_placesBuyWith.push_back(place);
        return place;
    }
    // Valid just for places added with a camera, because _buyCamera is dereferenced without a
    // check.
    static bool Shown(const Place* place) { return place->_buyCamera->gameObject().activeSelf(); }
};

// Measured from the origin, TowelStorage is 3 away and the other two are both 10 away. CoffeeMaker
// was added before WaterStorage and comes first. BurgerMaker has no camera and is bought at once,
// ahead of the tour.
TEST_F(PlaceZoneTest, BuysPlainPlacesAtOnceThenShowsTheOthersNearestFirst) {
    Place* far = nullptr;
    Place* near = nullptr;
    Place* farToo = nullptr;
    {
        engine::Engine::ActivationHold hold(engine);
        far = Add("CoffeeMaker", {10, 0, 0}, true);
        Add("BurgerMaker", {5, 0, 0}, false);
        farToo = Add("WaterStorage", {0, 0, -10}, true);
        near = Add("TowelStorage", {0, 0, 3}, true);
    }
    driver.Step();
    kitchen->Buy();
    EXPECT_EQ(boughtOrder, std::vector<std::string>{"BurgerMaker"});
    EXPECT_TRUE(Shown(near));
    EXPECT_FALSE(Shown(far));

    // At 1.05 s the slide of 1.0 s is over and the place is bought, but its camera stays on for
    // the 0.5 s delay. The next camera takes over at about 1.5 s, so the checks at 1.05 s and 1.55
    // s fall on either side of the change.
    driver.RunSeconds(1.05);
    EXPECT_EQ(boughtOrder, (std::vector<std::string>{"BurgerMaker", "TowelStorage"}));
    EXPECT_TRUE(Shown(near));
    driver.RunSeconds(0.5);
    EXPECT_FALSE(Shown(near));
    EXPECT_TRUE(Shown(far));
    // Now at 3.05 s: CoffeeMaker was bought near 2.5 s and the last camera came on near 3.0 s.
    driver.RunSeconds(1.5);
    EXPECT_EQ(boughtOrder.back(), "CoffeeMaker");
    EXPECT_TRUE(Shown(farToo));
    // Now at 4.55 s: WaterStorage was bought near 4.0 s and its camera went off near 4.5 s, which
    // leaves no tour camera active.
    driver.RunSeconds(1.5);
    EXPECT_EQ(boughtOrder,
              (std::vector<std::string>{"BurgerMaker", "TowelStorage", "CoffeeMaker", "WaterStorage"}));
    EXPECT_FALSE(Shown(far) || Shown(near) || Shown(farToo));
}

TEST_F(PlaceZoneTest, WithoutCameraPlacesEverythingIsBoughtInTheSameFrame) {
    {
        engine::Engine::ActivationHold hold(engine);
        Add("Gym1", {4, 0, 0}, false);
        Add("Gym2", {8, 0, 0}, false);
    }
    driver.Step();
    // No time passes between this call and the check, so both purchases must happen inside Buy.
    kitchen->Buy();
    EXPECT_EQ(boughtOrder, (std::vector<std::string>{"Gym1", "Gym2"}));
}

// The zone's record says bought while one of its two places is not. On the first frame the zone
// buys the missing place without a camera tour, although that place has a camera. The owned one
// raises no event.
TEST_F(PlaceZoneTest, ZoneSavedAsBoughtBuysWhatAnInterruptedTourLeftUnbought) {
    Store("ThirdFloor", {true, 0});
    Store("CoffeeMaker", {true, 0});
    {
        engine::Engine::ActivationHold hold(engine);
        auto* floor = MakePlace<PlaceZone>("ThirdFloor");
        // Add also lists both places with the kitchen, but the kitchen is not bought here, so the
        // purchase comes from this floor.
        floor->_placesBuyWith = {Add("CoffeeMaker", {10, 0, 0}, true), Add("BurgerMaker", {5, 0, 0}, true)};
    }
    driver.Step();
    EXPECT_EQ(boughtOrder, std::vector<std::string>{"BurgerMaker"});
    EXPECT_EQ(Record("BurgerMaker"), (PlaceSave{true, 0}));
}

}  // namespace
}  // namespace hotel
