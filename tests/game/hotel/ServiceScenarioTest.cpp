/*
 * Plays longer stretches of hotel service headlessly: a request served by the worker, one left to
 * run out, and hired helpers doing the cleaning and the check-in. Each test starts from a save
 * with chosen places bought, walks the worker along fixed waypoints and runs the game until an
 * event or a state is reached. Guests must be checked in before their places can ask for anything,
 * so the tests either stand the worker behind the desk or hire a receptionist. Results are read
 * from request states, money piles and the balance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/NpcMovement.h"
#include "game/core/PlaceSave.h"
#include "game/core/SaveId.h"
#include "game/economy/CheckInHelper.h"
#include "game/economy/MoneyNode.h"
#include "game/economy/MoneyStack.h"
#include "game/economy/RequestHelper.h"
#include "game/guests/ContinuousRequest.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"
#include "game/guests/LimitedInTimeRequest.h"
#include "game/guests/Reception.h"
#include "game/guests/Room.h"
#include "game/places/ActionState.h"
#include "game/places/InteractablePlace.h"
#include "game/ui/HelperBuyPopup.h"
#include "tests/game/hotel/HotelSession.h"

namespace hotel {
namespace {

using testing::EarlierProgress;
using testing::HotelSession;
using testing::PileValue;
using testing::WalkBehindTheDesk;

// Matches the name of the component or of the object it sits on. The first match wins, and
// inactive objects are not asked for.
template <class T>
T* Named(engine::Engine& engine, const std::string& name) {
    for (T* candidate : engine.FindObjectsOfType<T>())
        if (candidate->name() == name || candidate->gameObject().name() == name) return candidate;
    return nullptr;
}

// Differs from FindPlace in returning the InteractablePlace type, which the request lookups need,
// and in not asking for inactive places.
InteractablePlace* PlaceOf(engine::Engine& engine, const std::string& id) {
    for (InteractablePlace* place : engine.FindObjectsOfType<InteractablePlace>())
        if (place->Id() == id) return place;
    return nullptr;
}

// The search includes inactive children, so a request is found even while its object is switched
// off. The object's name tells requests of the same type apart.
template <class R>
R* RequestOf(InteractablePlace& place, const std::string& object) {
    for (R* request : place.gameObject().template GetComponentsInChildren<R>(true))
        if (request->gameObject().name() == object) return request;
    return nullptr;
}

// Walks the worker through `points` in turn; on failure says where it got stuck.
::testing::AssertionResult Route(HotelSession& session, std::initializer_list<engine::Vector3> points,
                                 float within = 0.4f) {
    // WalkTo steers in a straight line and does not go around obstacles, so the points must be
    // chosen so that each leg is free. Every leg has its own limit of 30 s.
    for (engine::Vector3 point : points) {
        if (!session.WalkTo(point, within, 30)) {
            const engine::Vector3 at = session.feet();
            return ::testing::AssertionFailure()
                   << "stuck at (" << at.x << ", " << at.y << ", " << at.z << ") on the way to (" << point.x
                   << ", " << point.y << ", " << point.z << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The player's tap on a popup's buy button.
void PressBuy(HotelSession& session, HelperBuyPopup& popup) {
    // A disabled button would ignore the tap, and the failure would show up only later as a helper
    // that was not hired. The assertion leaves this helper only, so callers still check
    // IsEmployed.
    ASSERT_TRUE(popup._buyButton->interactable());
    // The cast is to a reference, so a button without a RectTransform throws instead of giving
    // null.
    const auto& rect = dynamic_cast<const engine::RectTransform&>(popup._buyButton->transform());
    session.Tap(rect.screenRect().center());
    session.driver().Step();
}

// The guest the spawner makes next, checked in by the worker behind the desk.
Guest* CheckInNextGuest(HotelSession& session) {
    auto* spawner = session.engine().FindObjectOfType<GuestSpawner>();
    engine::Handle<Guest> arrived;
    // The flag is shared because the CheckedIn handler is not removed and can outlive this call; a
    // reference to a local variable would then dangle.
    auto checkedIn = std::make_shared<bool>(false);
    auto follow = [&](Guest& guest) {
        // Only the first guest is followed; later ones are ignored, so the flag and the returned
        // guest belong together.
        if (arrived) return;
        arrived = &guest;
        guest.CheckedIn.Add([checkedIn](InteractablePlace&) { *checkedIn = true; });
    };
    // Guests already in the scene come before those still to be spawned. Without this pass, one
    // waiting in the queue would be overlooked.
    for (Guest* guest : session.engine().FindObjectsOfType<Guest>()) follow(*guest);
    auto token = spawner->GuestSpawned.Add(follow);
    session.driver().RunUntil([&] { return *checkedIn; }, 60 * 60);
    // This handler refers to local variables, so it must be removed before they go out of scope.
    spawner->GuestSpawned.Remove(token);
    // A null result means that the time ran out before the followed guest was checked in.
    return *checkedIn ? arrived.get() : nullptr;
}

TEST(ServiceScenarioTest, TheWorkerFetchesATowelCarriesItToTheTreadmillAndServesTheGuestsRequest) {
    HotelSession session(EarlierProgress({"Treadmill1", "TowelStorage"}));
    session.Launch();
    InteractablePlace* treadmill = PlaceOf(session.engine(), "Treadmill1");
    ASSERT_NE(treadmill, nullptr);
    auto* towel = RequestOf<LimitedInTimeRequest>(*treadmill, "Request TowelItem");
    ASSERT_NE(towel, nullptr);
    ASSERT_TRUE(WalkBehindTheDesk(session));
    Guest* guest = CheckInNextGuest(session);
    ASSERT_NE(guest, nullptr);
    ASSERT_TRUE(session.driver().RunUntil([&] { return towel->IsRequested(); }, 60 * 90)) << "the guest asks";
    auto* stay = treadmill->gameObject().GetComponentInChildren<ActionState>();
    ASSERT_NE(stay, nullptr);
    // Taken at the moment of the request. The same value must be found after the walk to the
    // storage, which shows that the stay stands still meanwhile.
    const float stayed = stay->InteractTime();

    // Leads out from behind the desk along its west side and then over to the towel storage.
    ASSERT_TRUE(Route(session, {{-3, 0, 3.4f}, {-3, 0, -4}, {-7.8f, 0, -4}}));
    ASSERT_TRUE(session.driver().RunUntil([&] { return !session.worker().ItemsInHands().empty(); }, 60 * 3))
        << "the towel storage hands one over";
    EXPECT_NEAR(stay->InteractTime(), stayed, 0.001f) << "the stay waits for the towel";
    ASSERT_TRUE(Route(session, {{-3, 0, -4}}));
    // Counted only after leaving the storage, since more towels may be handed over while the
    // worker still stands there.
    const size_t carried = session.worker().ItemsInHands().size();
    ASSERT_TRUE(Route(session, {{5, 0, -4}, {5, 0, -12.5f}, {6.6f, 0, -12.5f}}, 0.3f));
    const MoneyStack* pile = towel->_moneyStack;
    ASSERT_NE(pile, nullptr);
    // The pile may already hold money, so the reward is checked as a difference and not as a
    // total.
    const float before = PileValue(*pile);
    ASSERT_TRUE(session.driver().RunUntil([&] { return !towel->IsRequested(); }, 60 * 3));
    EXPECT_EQ(towel->Status(), RequestStatus::Done);
    EXPECT_EQ(session.worker().ItemsInHands().size(), carried - 1) << "one towel handed over";
    // Gives the bills time to arrive on the pile after the request is done.
    session.Wait(0.5);
    EXPECT_FLOAT_EQ(PileValue(*pile) - before, towel->Reward()) << "the reward lies on the treadmill's pile";
    EXPECT_GT(towel->Reward(), 0.0f);
    session.Wait(1.0);
    // At least 1.5 s have passed since the request was served; asking for only 0.5 s of progress
    // leaves room for the stay to resume.
    EXPECT_GT(stay->InteractTime(), stayed + 0.5f) << "the guest carries on with the stay";
}

TEST(ServiceScenarioTest, ARequestNobodyServesRunsOutAndAngersTheGuest) {
    HotelSession session(EarlierProgress({"RoomOnoPlaceSecondFloor1", "TowelStorage"}));
    session.Launch();
    InteractablePlace* room = PlaceOf(session.engine(), "RoomOnoPlaceSecondFloor1");
    ASSERT_NE(room, nullptr);
    auto* towel = RequestOf<LimitedInTimeRequest>(*room, "Request TowelItem");
    ASSERT_NE(towel, nullptr);
    ASSERT_TRUE(WalkBehindTheDesk(session));
    Guest* guest = CheckInNextGuest(session);
    ASSERT_NE(guest, nullptr);
    ASSERT_TRUE(session.driver().RunUntil([&] { return towel->IsRequested(); }, 60 * 90));
    // The worker stays behind the desk from here on, so nobody serves the request and its pile
    // should not change.
    const float before = PileValue(*towel->_moneyStack);
    bool angry = false;
    ASSERT_TRUE(session.driver().RunUntil(
        [&] {
            // The emoji may be visible for only part of the wait, so each check of the condition
            // adds to the flag instead of replacing it.
            angry = angry || (guest->_angryEmojiView && guest->_angryEmojiView->activeSelf());
            return !towel->IsRequested();
        },
        60 * 60));
    session.Wait(0.2);
    // Looks once more a little later, in case the emoji appears only after the request has ended.
    angry = angry || guest->_angryEmojiView->activeSelf();
    EXPECT_EQ(towel->Status(), RequestStatus::Canceled);
    EXPECT_TRUE(angry);
    EXPECT_EQ(PileValue(*towel->_moneyStack), before);
}

TEST(ServiceScenarioTest, AHiredCleanerCleansThreeVacatedRoomsByItself) {
    HotelSession session(EarlierProgress({"RoomOnoPlaceSecondFloor1", "RoomOnoPlaceSecondFloor2",
                                          "RoomTwoPlacesSecondFloor1", "CleaningToolsStorage"},
                                         600));
    session.Launch();
    auto* cleaner = Named<RequestHelper>(session.engine(), "Cleaner1");
    ASSERT_NE(cleaner, nullptr);
    auto* popup = Named<HelperBuyPopup>(session.engine(), "HirePopup Cleaner1");
    ASSERT_NE(popup, nullptr);
    // Passes the desk on its east side to reach the place where the hiring popup opens.
    ASSERT_TRUE(Route(session, {{5.3f, 0, -3}, {5.3f, 0, 11.5f}}, 0.3f));
    ASSERT_TRUE(session.driver().RunUntil([&] { return popup->_model->activeSelf(); }, 60 * 3));
    PressBuy(session, *popup);
    ASSERT_TRUE(cleaner->IsEmployed());
    // Hiring costs 500, which leaves 100 of the 600.
    EXPECT_EQ(session.balance(), 100.0f);

    // Rooms need cleaning only after guests have stayed in them, so the worker returns to the desk
    // to check guests in. Staying there also means that any cleaning done is the cleaner's work.
    ASSERT_TRUE(Route(session, {{5.3f, 0, -3}, {-3, 0, -1}, {-3, 0, 3.4f}, {0, 0, 3.4f}}, 0.3f));
    std::vector<ContinuousRequest*> cleanings;
    for (const char* id :
         {"RoomOnoPlaceSecondFloor1", "RoomOnoPlaceSecondFloor2", "RoomTwoPlacesSecondFloor1"})
        cleanings.push_back(RequestOf<ContinuousRequest>(*PlaceOf(session.engine(), id), "Cleaning"));
    int cleaned = 0;
    for (ContinuousRequest* cleaning : cleanings) {
        ASSERT_NE(cleaning, nullptr);
        // The handlers are attached before the long run, so no finished cleaning is missed.
        cleaning->Done.Add([&](Request*) { ++cleaned; });
    }
    ASSERT_TRUE(session.driver().RunUntil([&] { return cleaned >= 3; }, 60 * 140))
        << cleaned << " cleaned; the worker never left the desk";
    // The count alone could reach 3 by one room being cleaned repeatedly. Checking every request
    // shows that each of the three rooms was done.
    for (ContinuousRequest* cleaning : cleanings) EXPECT_EQ(cleaning->Status(), RequestStatus::Done);
}

TEST(ServiceScenarioTest, AHiredReceptionistChecksInFiveGuestsWhileTheWorkerIsAway) {
    HotelSession session(
        EarlierProgress({"RoomOnoPlaceSecondFloor1", "RoomOnoPlaceSecondFloor2", "RoomTwoPlacesSecondFloor1",
                         "RoomTwoPlacesSecondFloor2", "RoomThreePlacesSecondFloor", "Treadmill1"},
                        400));
    session.Launch();
    auto* receptionist = session.engine().FindObjectOfType<CheckInHelper>();
    ASSERT_NE(receptionist, nullptr);
    auto* popup = Named<HelperBuyPopup>(session.engine(), "HirePopup Receptionist");
    ASSERT_NE(popup, nullptr);
    auto* spawner = session.engine().FindObjectOfType<GuestSpawner>();
    int checkedIn = 0;
    // Each guest is followed from the moment it is spawned. Guests that were there before this
    // line are not counted.
    spawner->GuestSpawned.Add(
        [&](Guest& guest) { guest.CheckedIn.Add([&](InteractablePlace&) { ++checkedIn; }); });

    ASSERT_TRUE(Route(session, {{-4, 0, -1}, {-4, 0, 7.2f}, {4.2f, 0, 7.2f}, {4.2f, 0, 6.6f}}));
    ASSERT_TRUE(session.driver().RunUntil([&] { return popup->_model->activeSelf(); }, 60 * 3));
    PressBuy(session, *popup);
    ASSERT_TRUE(receptionist->IsEmployed());
    // Hiring costs 350, which leaves 50 of the 400.
    EXPECT_EQ(session.balance(), 50.0f);
    // Goes back around the desk's west end and out in front of it. The legs are joined by &&, so a
    // failed one stops the rest.
    ASSERT_TRUE(session.WalkTo({4.2f, 0, 7.2f}) && session.WalkTo({-4, 0, 7.2f}) &&
                session.WalkTo({-4, 0, -8}));
    const engine::Vector3 away = session.feet();

    ASSERT_TRUE(session.driver().RunUntil([&] { return checkedIn >= 5; }, 60 * 110))
        << checkedIn << " checked in";
    // The worker's presence behind the desk would also check guests in. An unchanged position
    // shows that the five check-ins are the receptionist's.
    EXPECT_LT(engine::Vector3::Distance(session.feet(), away), 0.1f) << "the worker stayed away";
}

}  // namespace
}  // namespace hotel
