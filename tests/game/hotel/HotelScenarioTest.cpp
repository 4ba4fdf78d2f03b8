/*
 * Plays the opening hours of the game headlessly and checks collecting money, walking speed,
 * buying places and the kitchen tour by their results. Each test builds a HotelSession and calls
 * Launch before touching anything else, steers the worker with scripted touches, then reads the
 * scene, the balance or the save. Tests that need progress hand the session a save device filled
 * by EarlierProgress. A second Launch destroys the engine and builds a new one over the same
 * device, so scene pointers taken before it must be looked up again.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Item.h"
#include "game/characters/StackSize.h"
#include "game/core/ItemsId.h"
#include "game/core/PlaceSave.h"
#include "game/core/SaveId.h"
#include "game/hotel/HotelSession.h"
#include "game/places/BuyZone.h"
#include "game/places/Place.h"

namespace hotel {
namespace {

using testing::EarlierProgress;
using testing::FindPlace;
using testing::HotelSession;

// The buy zone object of a place, or null when it is not shown (not yet available, or bought).
BuyZone* ShownBuyZone(engine::Engine& engine, const std::string& id) {
    // Unlike FindPlace, this search does not ask for inactive objects, so a zone that is switched
    // off gives null. Zones without a place are skipped before the identifier is read.
    for (BuyZone* zone : engine.FindObjectsOfType<BuyZone>())
        if (zone->_place && zone->_place->_id == id) return zone;
    return nullptr;
}

// Stands in the zone long enough to pay in all of a balance of 50.
void PayIntoZone(HotelSession& session, BuyZone& zone) {
    // ASSERT_TRUE returns from this helper only. If the walk fails, the wait is skipped, but the
    // calling test still runs on to its own checks.
    ASSERT_TRUE(session.WalkTo(zone.transform().position(), 0.3f));
    // Paying starts about 1.25 s after the worker enters, so 3.5 s leaves at least 2.25 s for the
    // payment itself.
    session.Wait(3.5);
}

TEST(HotelScenarioTest, TheWorkerCollectsThePileOfBillsAndTheBalanceRisesByItsTotal) {
    // Without a device the session starts on an empty save. It is the missing balance that makes
    // the game lay out the starting bills collected here.
    HotelSession session;
    session.Launch();
    ASSERT_EQ(session.engine().activeScene().name(), "Hotel");
    EXPECT_FLOAT_EQ(session.balance(), 0.0f);
    ASSERT_TRUE(session.WalkTo({0, 0, -11}));
    session.Wait(3.0);
    EXPECT_FLOAT_EQ(session.balance(), 30.0f);
    // The fallback of -1 cannot be mistaken for a real balance, so a key that was never written
    // fails the check.
    EXPECT_FLOAT_EQ(session.engine().saves().Load<float>(std::string(SaveId::Balance), -1.0f), 30.0f)
        << "the balance is saved on every change";
}

TEST(HotelScenarioTest, TheWorkerSlowsByTheCarryFactorAndRecoversWithEmptyHands) {
    HotelSession session;
    session.Launch();
    // This unladen distance is the yardstick for the two later walks: 4.5 units a second for 0.5 s
    // is 2.25 units.
    const float free = session.Walk({1, 0, 0}, 0.5);
    EXPECT_NEAR(free, 4.5f * 0.5f, 0.1f) << "the walking-speed upgrade at level 0";
    Player& worker = session.worker();
    for (int i = 0; i < 2; ++i) {
        // The towels are built by hand and given straight to the worker, so the test needs neither
        // a storage nor the route to it. Identifier and stack size are filled in before the item
        // is handed over.
        engine::GameObject* towel = session.engine().CreateGameObject("Towel");
        auto* size = towel->AddComponent<StackSize>();
        size->_size = {0.4f, 0.15f, 0.3f};
        auto* item = towel->AddComponent<Item>();
        item->_itemId = std::string(ItemsId::Towel);
        item->_stackStackSize = size;
        ASSERT_TRUE(worker.TryToGiveItem(item));
    }
    session.Wait(0.5);
    // The walks go in alternating directions, so the worker stays near its start, clear of
    // whatever stands further along.
    const float loaded = session.Walk({-1, 0, 0}, 0.5);
    // Comparing with the unladen walk keeps the check independent of the base speed. A factor of
    // 0.6 turns 2.25 units into about 1.35.
    EXPECT_NEAR(loaded / free, 0.6f, 0.03f);
    worker.DropItems();
    const float emptied = session.Walk({1, 0, 0}, 0.5);
    EXPECT_NEAR(emptied / free, 1.0f, 0.03f);
}

TEST(HotelScenarioTest, APlaceOf300IsBoughtInTheBuyZoneAndStaysBoughtAfterARestart) {
    auto device = EarlierProgress({"TowelStorage", "WaterStorage", "Treadmill1", "Treadmill2"}, 1000.0f);
    HotelSession session(device);
    session.Launch();
    Place* treadmill = FindPlace(session.engine(), "Treadmill3");
    ASSERT_NE(treadmill, nullptr);
    ASSERT_FLOAT_EQ(treadmill->Price(), 300.0f);
    BuyZone* zone = ShownBuyZone(session.engine(), "Treadmill3");
    ASSERT_NE(zone, nullptr) << "its required place is bought, so its zone shows";

    double entered = -1.0;
    // Only the first entry is timed; a later one finds the time already set and leaves it alone.
    // The clock starts at entry and not at the end of the walk, because WalkTo keeps steering
    // towards the middle after the worker has crossed the zone's edge.
    zone->CharacterEnter.Add([&] {
        if (entered < 0) entered = session.engine().time().time();
    });
    ASSERT_TRUE(session.WalkTo(zone->transform().position(), 0.3f));
    // The value is still -1 if the event never came, and the duration computed from it below would
    // then mean nothing.
    ASSERT_GE(entered, 0.0);
    ASSERT_TRUE(session.driver().RunUntil([&] { return treadmill->IsBought(); }, 600));
    const double took = session.engine().time().time() - entered;
    // 1 s of interaction time and 0.25 s of start delay, then 1.5 s of paying.
    EXPECT_NEAR(took, 2.75, 0.25);
    EXPECT_FLOAT_EQ(session.balance(), 700.0f);
    session.Wait(0.5);
    EXPECT_EQ(ShownBuyZone(session.engine(), "Treadmill3"), nullptr) << "the bought place's zone is gone";

    // The restart must find the purchase in the save alone. The pointers treadmill and zone belong
    // to the destroyed engine, hence the fresh lookups.
    session.Launch();
    Place* again = FindPlace(session.engine(), "Treadmill3");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsBought());
    EXPECT_EQ(ShownBuyZone(session.engine(), "Treadmill3"), nullptr);
    EXPECT_FLOAT_EQ(session.balance(), 700.0f);
}

TEST(HotelScenarioTest, MoneyPaidIntoAnUnfinishedZoneIsKeptWhenTheWorkerLeaves) {
    auto device = EarlierProgress({"TowelStorage"}, 50.0f);
    HotelSession session(device);
    session.Launch();
    BuyZone* water = ShownBuyZone(session.engine(), "WaterStorage");
    ASSERT_NE(water, nullptr);
    PayIntoZone(session, *water);
    EXPECT_FLOAT_EQ(session.balance(), 0.0f) << "all 50 went into the 120 place";
    ASSERT_TRUE(session.WalkTo(water->transform().position() + engine::Vector3(4, 0, 0)));
    // The save is read directly, so the test proves that the partial payment was written and not
    // just remembered by the place object: 50 of 120 paid, and not bought.
    PlaceSave saved = Place::GetSave(session.engine().saves(), "WaterStorage");
    EXPECT_FALSE(saved.Bought);
    EXPECT_EQ(saved.BuyProgress, 50);
    session.Launch();
    EXPECT_EQ(Place::GetSave(session.engine().saves(), "WaterStorage").BuyProgress, 50);
    EXPECT_FALSE(FindPlace(session.engine(), "WaterStorage")->IsBought());
}

TEST(HotelScenarioTest, QuittingWhilePayingKeepsTheMoneyAlreadyPaid) {
    auto device = EarlierProgress({"TowelStorage"}, 50.0f);
    HotelSession session(device);
    session.Launch();
    BuyZone* water = ShownBuyZone(session.engine(), "WaterStorage");
    ASSERT_NE(water, nullptr);
    PayIntoZone(session, *water);
    // Launch tears the game down with the worker still inside, so nothing that happens on leaving
    // the zone can be relied on to store the payment.
    session.Launch();  // the app is closed while the worker still stands in the zone
    const float balance = session.balance();
    const int paid = Place::GetSave(session.engine().saves(), "WaterStorage").BuyProgress;
    // Balance and progress are saved under separate keys. If one were written without the other,
    // the sum would miss 50; here it is 0 + 50.
    EXPECT_FLOAT_EQ(balance + static_cast<float>(paid), 50.0f) << "no money lost between the two saves";
    EXPECT_EQ(paid, 50);
}

// Buying the kitchen shows its coffee and burger makers one after the other under their own cameras,
// nearest to the worker first: from the zone's east edge the burger maker, from its west edge the coffee
// maker (each place object stands at its furniture).
TEST(HotelScenarioTest, TheKitchenTourVisitsItsPlacesNearestToTheWorkerFirst) {
    const struct {
        float x;
        std::vector<std::string> order;
    } cases[] = {{-7.1f, {"BurgerMaker", "CoffeeMaker"}}, {-8.9f, {"CoffeeMaker", "BurgerMaker"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.front());
        // Each case gets a new device, since a kitchen bought in the first round would stay bought
        // in the second.
        auto device = EarlierProgress({"TowelStorage", "CleaningToolsStorage", "WaterStorage", "Treadmill1",
                                       "Treadmill2", "Treadmill3"},
                                      1000.0f);
        HotelSession session(device);
        session.Launch();
        BuyZone* kitchen = ShownBuyZone(session.engine(), "Kitchen");
        ASSERT_NE(kitchen, nullptr);
        std::vector<std::string> bought;
        for (const char* id : {"CoffeeMaker", "BurgerMaker"}) {
            Place* place = FindPlace(session.engine(), id);
            ASSERT_NE(place, nullptr);
            // If both objects stood at the origin they would be equally far from the worker, and
            // the expected order would have no ground.
            EXPECT_NE(place->transform().position(), engine::Vector3::zero()) << id << " stands where drawn";
            // The identifier is captured by value because the loop variable is gone when the event
            // fires. The vector is shared by both handlers and so records the order of purchase.
            place->Bought.Add([&bought, id] { bought.push_back(id); });
        }
        // Only x differs between the cases; z is the zone's own, so the worker stops on its east
        // or west side.
        const engine::Vector3 edge(c.x, 0, kitchen->transform().position().z);
        ASSERT_TRUE(session.WalkTo(edge, 0.2f));
        ASSERT_TRUE(session.driver().RunUntil([&] { return bought.size() == 2; }, 900));
        EXPECT_EQ(bought, c.order);
    }
}

// Notes every earned-amount label that appears under its object, once each.
class LabelWatcher : public engine::Behaviour {
public:
    // Keyed by instance, so a label that stays up for many frames counts once. emplace keeps the
    // first text seen and ignores later changes to it.
    std::map<int, std::string> seen;

protected:
    void LateUpdate() override {
        // Looking every frame catches a label that is gone again before the test could look for
        // it. Only direct children are examined.
        for (engine::Transform* child : transform().children())
            if (auto* text = child->gameObject().GetComponent<engine::Text>())
                seen.emplace(child->GetInstanceID(), text->text());
    }
};

TEST(HotelScenarioTest, OneVisitToAPileShowsOneLabelWithItsWholeTotal) {
    HotelSession session;
    session.Launch();
    auto* labels = session.worker()._balance->_earnedMoneyViewParent;
    ASSERT_NE(labels, nullptr);
    // The watcher has to be in place before the walk, or a label shown on arrival could be missed.
    auto* watcher = labels->gameObject().AddComponent<LabelWatcher>();
    ASSERT_TRUE(session.WalkTo({0, 0, -11}));
    session.Wait(2.0);
    // Walking 5 units away ends the visit, so a label that is held back until the worker leaves is
    // counted too.
    ASSERT_TRUE(session.WalkTo({0, 0, -6}));
    session.Wait(0.2);
    // One label per bill would give a larger count. The check is also fatal because the next line
    // reads the first entry.
    ASSERT_EQ(watcher->seen.size(), 1u);
    EXPECT_NE(watcher->seen.begin()->second.find("30"), std::string::npos) << watcher->seen.begin()->second;
}

}  // namespace
}  // namespace hotel
