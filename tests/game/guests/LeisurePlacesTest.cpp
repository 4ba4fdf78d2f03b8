/*
 * Calls PlaceGuest and RemoveGuest directly on a sun bed, a treadmill, dumbbells and a barbell,
 * with no desk, queue or stay timer between, and checks what each does to the guest's parent,
 * position, agent, animation and hands. MakeStation builds a bare station of the wanted type, and
 * MakeGuest creates a guest under the spawner's transform, the parent it is expected to return to.
 * Fields special to a station must be set between MakeStation and PlaceGuest. The length of a stay
 * is simply the time a test lets pass between the two calls.
 */
#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "game/guests/Barbell.h"
#include "game/guests/Dumbells.h"
#include "game/guests/GuestModelSwapper.h"
#include "game/guests/GuestVariant.h"
#include "game/guests/Sunbed.h"
#include "game/guests/Treadmill.h"
#include "tests/game/guests/GuestScene.h"

namespace hotel {
namespace {

// Gym guests whose look has hand bones 0.3 m left and right of its middle, 1.2 m up; each place's enter
// point stands at (6, 0, 6).
struct LeisurePlacesTest : testing::GuestScene {
    const engine::Template& gymGuest = RegisterGuest("GymGuest", [](engine::GameObject& root, Guest& guest) {
        engine::Engine& e = root.engine();
        // Takes the first child as the look if there is one and creates a child otherwise, so
        // GetChild(0) is not asked of an empty transform.
        engine::GameObject* look = root.transform().childCount() > 0
                                       ? &root.transform().GetChild(0)->gameObject()
                                       : e.CreateGameObject("Model", &root.transform());
        auto* variant = look->AddComponent<GuestVariant>();
        variant->_animator = look->GetComponent<NpcAnimator>();
        variant->_placeType = PlaceType::Gym;
        variant->_leftHand = &e.CreateGameObject("LeftHand", &look->transform())->transform();
        // Both hands are children of the look and move with it. Their midpoint in the look's space
        // is (0, 1.2, 0), which is where the barbell test expects the bar.
        variant->_leftHand->SetLocalPosition({-0.3f, 1.2f, 0});
        variant->_rightHand = &e.CreateGameObject("RightHand", &look->transform())->transform();
        variant->_rightHand->SetLocalPosition({0.3f, 1.2f, 0});
        auto* swapper = root.AddComponent<GuestModelSwapper>();
        swapper->_guest = &guest;
        // Look() reaches this variant through the swapper's Current, so the hand checks read the
        // bones made above.
        swapper->_startVariant = variant;
        guest._modelSwapper = swapper;
    });
    const engine::Template& dumbbell = engine.templates().Register("Dumbbell", [](engine::GameObject&) {});

    template <class P>
    P* MakeStation(const char* name) {
        engine::GameObject* station = engine.CreateGameObject(name);
        station->transform().SetPosition({6, 0, 6});
        P* place = station->AddComponent<P>();
        place->GuestEnterPoint = &station->transform();
        // The sun bed test reads this y angle of 90 back from the guest once RemoveGuest has run.
        place->RotationOnEnd = {0, 90, 0};
        return place;
    }
    // Skips the spawner's own Spawn, so the guest does not come through the queue. The step gives
    // it one frame before a station takes it.
    Guest* MakeGuest() {
        Guest* guest = container->InstantiateComponent<Guest>(gymGuest, &spawner->transform());
        driver.Step();
        return guest;
    }
    static GuestVariant* Look(const Guest* guest) { return guest->Model()->Current(); }
};

TEST_F(LeisurePlacesTest, ASunBedHoldsTheGuestOnItsSpotAndSendsItOut) {
    Sunbed* bed = MakeStation<Sunbed>("Sunbed");
    Guest* guest = MakeGuest();
    driver.RunSeconds(0.5);
    // A local position, measured from the spawner's transform. Comparing it after the stay makes
    // sense only because the parent is checked to be the spawner again first.
    const engine::Vector3 before = guest->transform().localPosition();

    bed->PlaceGuest(*guest);
    EXPECT_EQ(guest->transform().parent(), bed->GuestEnterPoint);
    EXPECT_EQ(guest->transform().localPosition(), engine::Vector3::zero());
    // With the agent on, navigation could move the guest off the spot it is held on. RemoveGuest
    // has to turn it on again, or the guest could not walk to the exit.
    EXPECT_FALSE(guest->Movement()->Agent()->enabled());
    // What the guest carries is hidden for the stay and must be shown again on removal.
    EXPECT_FALSE(guest->Ammo()[0]->activeSelf());
    driver.RunSeconds(5.0);
    EXPECT_EQ(Where(guest), bed->GuestEnterPoint->position()) << "lies still for the whole stay";

    bed->RemoveGuest(*guest);
    EXPECT_EQ(guest->transform().parent(), &spawner->transform());
    EXPECT_EQ(guest->transform().localPosition(), before);
    EXPECT_NEAR(guest->transform().localEulerAngles().y, 90.0f, 0.01f);
    EXPECT_TRUE(guest->Movement()->Agent()->enabled());
    EXPECT_TRUE(guest->Ammo()[0]->activeSelf());
    EXPECT_TRUE(guest->IsKicked());
    EXPECT_EQ(Destination(guest), ExitAt);
}

TEST_F(LeisurePlacesTest, ATreadmillGuestWalksOnTheSpotForTheStayAndAfter) {
    Treadmill* treadmill = MakeStation<Treadmill>("Treadmill");
    Guest* guest = MakeGuest();
    treadmill->PlaceGuest(*guest);
    driver.RunSeconds(1.0);
    // The forced animation explains how Walking can be true while the position stays on the enter
    // point.
    EXPECT_TRUE(guest->Movement()->IsAnimationForced());
    EXPECT_TRUE(guest->Animator()->GetBool("Walking"));
    EXPECT_EQ(Where(guest), treadmill->GuestEnterPoint->position());
    treadmill->RemoveGuest(*guest);
    // Removing the guest does not release the forced animation, so the flag outlives the stay.
    EXPECT_TRUE(guest->Movement()->IsAnimationForced());
    EXPECT_TRUE(guest->IsKicked());
}

TEST_F(LeisurePlacesTest, DumbbellsGoIntoTheChosenHandsAndVanishAfterwards) {
    // The fields left and right are the hands expected to hold a dumbbell. With bothHands set the
    // side has no effect: the first case names Right and still expects both.
    struct Case {
        bool bothHands;
        Dumbells::HandSide side;
        bool left, right;
    };
    const Case cases[] = {{true, Dumbells::HandSide::Right, true, true},
                          {false, Dumbells::HandSide::Right, false, true},
                          {false, Dumbells::HandSide::Left, true, false}};
    // Every round builds a new station and a new guest, so no count, child or trigger carries over
    // from the case before.
    for (const Case& c : cases) {
        Dumbells* station = MakeStation<Dumbells>("Dumbbells");
        station->_dumbellTemplate = &dumbbell;
        station->_bothHands = c.bothHands;
        station->_handSide = c.side;
        station->_actionTrigger = "StartExercise";
        station->_stopActionTrigger = "StopExercise";
        Guest* guest = MakeGuest();
        station->PlaceGuest(*guest);
        // Gives 2 for the first case and 1 for each of the others.
        EXPECT_EQ(station->SpawnedCount(), (c.left ? 1 : 0) + (c.right ? 1 : 0));
        EXPECT_EQ(Look(guest)->LeftHand()->childCount(), c.left ? 1 : 0);
        EXPECT_EQ(Look(guest)->RightHand()->childCount(), c.right ? 1 : 0);
        EXPECT_TRUE(guest->Animator()->IsTriggerSet("StartExercise"));
        station->RemoveGuest(*guest);
        EXPECT_TRUE(guest->Animator()->IsTriggerSet("StopExercise"));
        EXPECT_EQ(station->SpawnedCount(), 0);
        // The station's count drops to 0 inside RemoveGuest, but the hands are counted only after
        // a frame, which gives the removed dumbbells time to leave them.
        driver.Step();
        EXPECT_EQ(Look(guest)->LeftHand()->childCount() + Look(guest)->RightHand()->childCount(), 0);
        EXPECT_TRUE(guest->IsKicked());
    }
}

TEST_F(LeisurePlacesTest, TheBarbellFollowsTheLeftHandAndGoesBackToItsStand) {
    Barbell* station = MakeStation<Barbell>("Barbell");
    station->_barbelStartPosition = &engine.CreateGameObject("Stand")->transform();
    station->_barbelStartPosition->SetPosition({7, 0.5f, 6});
    station->_barbell = &engine.CreateGameObject("Bar", station->_barbelStartPosition)->transform();
    // At local zero the bar lies exactly on its stand, at (7, 0.5, 6), the spot it must return to
    // at the end.
    station->_barbell->SetLocalPosition(engine::Vector3::zero());
    Guest* guest = MakeGuest();

    station->PlaceGuest(*guest);
    // The bar becomes a child of the left hand but lies midway between both hands, so it keeps a
    // sideways offset from its parent.
    const engine::Vector3 middle =
        (Look(guest)->LeftHand()->position() + Look(guest)->RightHand()->position()) * 0.5f;
    EXPECT_EQ(station->_barbell->parent(), Look(guest)->LeftHand());
    EXPECT_LT(engine::Vector3::Distance(station->_barbell->position(), middle), 1e-4f);
    // Only the left hand rises, from 1.2 to 1.6, and the bar rises by the full 0.4. A bar centred
    // anew between the hands would rise by 0.2, so this shows that it follows its parent alone.
    Look(guest)->LeftHand()->SetLocalPosition({-0.3f, 1.6f, 0});
    EXPECT_NEAR(station->_barbell->position().y, middle.y + 0.4f, 1e-4f) << "lifted with the hand";

    station->RemoveGuest(*guest);
    EXPECT_EQ(station->_barbell->parent(), station->_barbelStartPosition);
    EXPECT_LT(engine::Vector3::Distance(station->_barbell->position(), {7, 0.5f, 6}), 1e-4f);
}

TEST_F(LeisurePlacesTest, AGymPlaceNamesAGuestWithoutHandsAndTheStayGoesOn) {
    // Must exist before PlaceGuest, which is where the error is logged.
    engine::LogCapture log;
    Dumbells* station = MakeStation<Dumbells>("Dumbbells");
    station->_dumbellTemplate = &dumbbell;
    station->_bothHands = true;
    // Uses the scene's own guest template, without the look and hand bones that this fixture adds.
    Guest* plain = container->InstantiateComponent<Guest>(*guestTemplate, &spawner->transform());
    driver.Step();
    station->PlaceGuest(*plain);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "needs hand bones"));
    EXPECT_EQ(station->SpawnedCount(), 0);
    // The error costs the guest its dumbbells and nothing more: the visit still ends in the usual
    // way.
    station->RemoveGuest(*plain);
    EXPECT_TRUE(plain->IsKicked());
}

}  // namespace
}  // namespace hotel
