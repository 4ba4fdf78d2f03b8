/*
 * Plays the tutorial as a player would, steering the worker to whatever the arrow points at until
 * the tutorial ends. Route turns a target into a walk along navigation corners, and
 * FollowTheArrows repeats that leg by leg, tapping the shop button when there is no target. One
 * test follows it to the end and checks what it unlocks and saves; the other quits halfway and
 * expects a fresh start. Both relaunch the same session, after which scene objects have to be
 * looked up again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveId.h"
#include "game/guests/GuestSpawner.h"
#include "game/hotel/HotelSession.h"
#include "game/places/BuyZone.h"
#include "game/places/Place.h"
#include "game/ui/PlayerArrow.h"
#include "game/ui/Tutorial.h"

namespace hotel {
namespace {

using testing::FindPlace;
using testing::HotelSession;

// Walks the worker under the joystick along the way the navigation finds, stairs included.
bool Route(HotelSession& session, engine::Vector3 target) {
    engine::NavPath path;
    // Without a usable path the worker is steered straight at the target, and the result of that
    // walk decides whether the target counts as reached.
    if (!session.engine().navigation().CalculatePath(session.feet(), target, path) || path.corners.empty())
        return session.WalkTo(target, 0.35f);
    // Every corner has to be reached within 0.35 before the next one is tried; skipping one could
    // send the worker against a wall.
    for (const engine::Vector3& corner : path.corners)
        if (!session.WalkTo(corner, 0.35f)) return false;
    return true;
}

engine::RectTransform& ShopButton(HotelSession& session) {
    return *session.engine().activeScene().Find("HUD/ShopButton")->GetComponent<engine::RectTransform>();
}

// Does what a new player does: walks to wherever the arrow points and waits there until it points
// elsewhere; when it points nowhere, taps the button the tutorial shows. Returns whether it ended.
bool FollowTheArrows(HotelSession& session, int& taps) {
    auto* tutorial = session.engine().FindObjectOfType<Tutorial>();
    auto* arrow = session.engine().FindObjectOfType<PlayerArrow>(true);
    // The cap of 30 legs keeps a stuck tutorial from looping forever; the function then returns
    // false and the caller's assertion fails.
    for (int leg = 0; leg < 30 && tutorial->IsRunning(); ++leg) {
        engine::Transform* target = arrow->Target();
        if (!target) {
            session.Wait(1.0);
            session.Tap(ShopButton(session));
            // Each leg without a target counts as a tap, so the caller can tell one clean click
            // from repeated attempts.
            ++taps;
            continue;
        }
        EXPECT_TRUE(Route(session, target->position())) << "the arrow's target is reachable on foot";
        // The end of the tutorial is checked too, since the last target may never change. Running
        // into the limit is not an error here: the next leg simply heads for the same target
        // again.
        session.driver().RunUntil([&] { return arrow->Target() != target || !tutorial->IsRunning(); },
                                  60 * 60);
    }
    return !tutorial->IsRunning();
}

TEST(TutorialScenarioTest, AFreshSaveFollowsTheArrowsToTheEndAndGuestsStartArriving) {
    HotelSession session;
    session.Launch();
    auto* tutorial = session.engine().FindObjectOfType<Tutorial>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsRunning());
    auto* spawner = session.engine().FindObjectOfType<GuestSpawner>();
    // Five seconds of play give a spawner that ignores the tutorial time to show itself.
    session.Wait(5.0);
    EXPECT_EQ(spawner->TotalSpawnedGuests(), 0) << "no guest comes before the tutorial brings one";

    int taps = 0;
    ASSERT_TRUE(FollowTheArrows(session, taps));
    EXPECT_EQ(taps, 1) << "one click on the shop button";
    EXPECT_TRUE(session.engine().saves().Load<bool>(std::string(SaveId::IsTutorialPassed), false));
    EXPECT_TRUE(FindPlace(session.engine(), "RoomOnoPlaceSecondFloor1")->IsBought());
    EXPECT_TRUE(session.worker().CanInteract());
    bool nextRoomOnSale = false;
    // A zone may have no place assigned, hence the null check before its id is read.
    for (BuyZone* zone : session.engine().FindObjectsOfType<BuyZone>())
        nextRoomOnSale = nextRoomOnSale || (zone->_place && zone->_place->Id() == "RoomOnoPlaceSecondFloor2");
    EXPECT_TRUE(nextRoomOnSale) << "the buy zones held back during the tutorial are back";
    EXPECT_EQ(session.engine().time().timeScale(), 0.0f) << "the tap opened the shop";
    // The open shop holds the time scale at 0, so it must be closed or the wait for guests below
    // would see none arrive.
    session.Tap(*session.engine()
                     .activeScene()
                     .Find("HUD/UpgradeShop/Model/Panel/Close")
                     ->GetComponent<engine::RectTransform>());
    // Counted after the tutorial, which brings a guest of its own; only later arrivals may satisfy
    // the check.
    const int guests = spawner->TotalSpawnedGuests();
    session.Wait(20.0);
    EXPECT_GT(spawner->TotalSpawnedGuests(), guests) << "guests start arriving";

    session.Launch();
    auto* again = session.engine().FindObjectOfType<Tutorial>();
    EXPECT_FALSE(again->IsRunning()) << "a second launch skips the tutorial";
    EXPECT_TRUE(FindPlace(session.engine(), "RoomOnoPlaceSecondFloor1")->IsBought());
    // The spawner is fetched anew and its count starts over, so the 1 is a guest of this launch,
    // present without any waiting.
    EXPECT_EQ(session.engine().FindObjectOfType<GuestSpawner>()->TotalSpawnedGuests(), 1);
}

TEST(TutorialScenarioTest, QuittingMidTutorialStartsFromNothingOnTheNextLaunch) {
    HotelSession session;
    session.Launch();
    auto* arrow = session.engine().FindObjectOfType<PlayerArrow>(true);
    engine::Transform* pile = arrow->Target();
    ASSERT_NE(pile, nullptr);
    ASSERT_TRUE(Route(session, pile->position()));
    // The arrow moving on shows that the step is complete, so the test quits after real progress
    // and not before it.
    session.driver().RunUntil([&] { return arrow->Target() != pile; }, 600);
    EXPECT_GE(session.balance(), 30.0f);
    // Copied as a string because the pile goes away with its scene; after the relaunch only names
    // can be compared, not pointers.
    const std::string firstTarget = pile->gameObject().name();

    session.Launch();
    EXPECT_FLOAT_EQ(session.balance(), 0.0f) << "the money collected before quitting is gone";
    EXPECT_TRUE(session.engine().FindObjectOfType<Tutorial>()->IsRunning());
    EXPECT_EQ(session.engine().FindObjectOfType<PlayerArrow>(true)->Target()->gameObject().name(),
              firstTarget)
        << "the first step again";
}

}  // namespace
}  // namespace hotel
