/*
 * Takes guests from spawn through queue, check-in, stay and exit, and checks what changes on them
 * along the way: the look they wear, the patience ring, whether their agent stands still, and the
 * bills a VIP leaves. The fixture registers two guest kinds as templates, and AtDesk picks one by
 * replacing the spawner's template list before it spawns. A test that needs a place makes it
 * before the guest reaches the desk, because CheckIn hands out a place at once. Time is then
 * advanced by fixed spans or until a condition holds, and each check belongs to the moment reached
 * so far.
 */
#include <gtest/gtest.h>

#include "game/economy/MoneyDropper.h"
#include "game/guests/GuestModelSwapper.h"
#include "game/guests/GuestVariant.h"
#include "game/guests/GuestVariantFabric.h"
#include "game/guests/GuestView.h"
#include "game/guests/Sunbed.h"
#include "game/guests/VipGuest.h"
#include "tests/game/guests/GuestScene.h"

namespace hotel {
namespace {

// Guests with a look catalogue that has a sun-bed look only, a patience ring shown from the desk until
// check-in, and VIPs that drop a 1-unit bill every half second while dropping.
struct GuestTest : testing::GuestScene {
    GuestVariantFabric* fabric = nullptr;
    // Initialised before the constructor body runs, so the fabric can take its address there. Its
    // place type is what the check-in test reads back from the new look.
    const engine::Template& sunbedLook =
        engine.templates().Register("SunbedLook", [](engine::GameObject& root) {
            auto* animator = root.AddComponent<NpcAnimator>();
            animator->_animator = root.AddComponent<engine::Animator>();
            auto* variant = root.AddComponent<GuestVariant>();
            variant->_animator = animator;
            variant->_placeType = PlaceType::Sunbed;
        });
    const engine::Template* looks = nullptr;
    const engine::Template* vips = nullptr;

    // The template callbacks capture this and read fabric when a guest is built, so fabric must be
    // set before the first LookGuest is spawned.
    GuestTest() {
        fabric = engine.CreateGameObject("Looks")->AddComponent<GuestVariantFabric>();
        fabric->_guestVariants = {&sunbedLook};
        looks = &RegisterGuest("LookGuest", [this](engine::GameObject& root, Guest& guest) {
            engine::GameObject* model = &root.transform().GetChild(0)->gameObject();
            // The starting look gets no place type here. Tests recognise it by its pointer, which
            // they keep before check-in.
            auto* start = model->AddComponent<GuestVariant>();
            start->_animator = model->GetComponent<NpcAnimator>();
            auto* swapper = root.AddComponent<GuestModelSwapper>();
            swapper->_guest = &guest;
            swapper->_startVariant = start;
            swapper->_parent = &root.transform();
            swapper->_fabric = fabric;
            guest._modelSwapper = swapper;
            engine::GameObject* ring = root.engine().CreateGameObject("PatienceRing", &root.transform());
            auto* view = root.AddComponent<GuestView>();
            view->Model = ring;
            view->_guest = &guest;
            view->_transitions = {
                {GuestView::GuestViewCondition::StartCheckIn, GuestView::GuestViewAction::Show},
                {GuestView::GuestViewCondition::CheckedIn, GuestView::GuestViewAction::Hide}};
            // Off from the start, so a ring that is active at the desk proves that the
            // StartCheckIn transition ran.
            ring->SetActive(false);
        });
        vips = &RegisterGuest("Vip", [this](engine::GameObject& root, Guest& guest) {
            auto* dropper = root.AddComponent<MoneyDropper>();
            dropper->_moneyNodeTemplate = engine.templates().Find("DeskBill");
            dropper->_dropDelay = 0.5f;
            dropper->_duration = 0.2f;
            auto* vip = root.AddComponent<VipGuest>();
            vip->_guest = &guest;
            vip->_moneyDropper = dropper;
        });
    }

    // The bed is its own enter point, 1.5 units along x from the place: a place at x = 8 has its
    // bed at x = 9.5. The closing step gives the new place a frame before a guest is checked in.
    PlaceParts MakeBed(engine::Vector3 at, float stay, PlaceType type = PlaceType::Sunbed) {
        engine::GameObject* bed = engine.CreateGameObject("Bed");
        bed->transform().SetPosition(at + engine::Vector3{1.5f, 0, 0});
        auto* sunbed = bed->AddComponent<Sunbed>();
        sunbed->GuestEnterPoint = &bed->transform();
        PlaceParts parts = MakePlace("Sunbed1", at, sunbed, stay, type);
        driver.Step();
        return parts;
    }
    // Endless patience keeps a long walk or wait from ending in an exit. A failed wait is only
    // recorded, and the guest is returned all the same.
    Guest* AtDesk(const engine::Template& kind) {
        spawner->_guestTemplates = {&kind};
        Guest* guest = Spawn();
        guest->MakeEndlessPatience();
        EXPECT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == guest; }));
        return guest;
    }
    // Takes the desk's pile off the scene's total, so the check-in payment is not mistaken for
    // dropped bills.
    int Bills() const { return static_cast<int>(engine.FindObjectsOfType<MoneyNode>().size()) - DeskBills(); }
};

TEST_F(GuestTest, CheckInChangesTheLookForThePlaceWhileTheGuestStandsAMoment) {
    MakeBed({8, 0, -8}, 30.0f);
    Guest* guest = AtDesk(*looks);
    GuestVariant* start = guest->Model()->Current();
    engine::GameObject* ring = guest->GetComponent<GuestView>()->Model;
    EXPECT_TRUE(ring->activeSelf()) << "shown from the desk";
    // No frame runs between this call and the two checks after it, so the ring must hide and the
    // agent must stop inside the call.
    reception->CheckIn(false);
    EXPECT_FALSE(ring->activeSelf()) << "hidden at check-in";
    EXPECT_TRUE(guest->Movement()->Agent()->isStopped());
    // At 0.25 s the look has changed but the guest still stands. At 0.45 s, after the second wait,
    // it must be walking again.
    driver.RunSeconds(0.25);
    GuestVariant* now = guest->Model()->Current();
    ASSERT_NE(now, start);
    EXPECT_EQ(now->PlaceType(), PlaceType::Sunbed);
    EXPECT_EQ(guest->Movement()->Animator(), now->Animator());
    EXPECT_EQ(now->transform().parent(), &guest->transform());
    EXPECT_TRUE(guest->Movement()->Agent()->isStopped());
    driver.RunSeconds(0.2);
    EXPECT_FALSE(guest->Movement()->Agent()->isStopped()) << "walks on to its place";
    EXPECT_NEAR(now->transform().localScale().x, 0.8f, 0.2f);
    ASSERT_TRUE(WalkUntil([&] { return guest->WasLocated(); }));
}

TEST_F(GuestTest, APlaceKindWithoutALookKeepsTheGuestWalking) {
    MakeBed({8, 0, -8}, 30.0f, PlaceType::Gym);
    // The catalogue holds a Sunbed look only, so a Gym place finds no match, and without a swap
    // there is no pause either.
    Guest* guest = AtDesk(*looks);
    GuestVariant* start = guest->Model()->Current();
    reception->CheckIn(false);
    EXPECT_FALSE(guest->Movement()->Agent()->isStopped());
    driver.RunSeconds(0.5);
    EXPECT_EQ(guest->Model()->Current(), start);
}

TEST_F(GuestTest, AVipDropsBillsOnTheWayToItsPlaceAndOnTheWayOut) {
    MakeBed({8, 0, -14}, 3.0f);
    Guest* vip = AtDesk(*vips);
    EXPECT_EQ(Bills(), 0) << "nothing while queueing";
    reception->CheckIn(false);
    ASSERT_TRUE(WalkUntil([&] { return vip->WasLocated(); }));
    // The count on arrival is the baseline for the rest. At one bill per 0.5 s, three bills take
    // about 1.5 s of walking.
    const int onTheWay = Bills();
    EXPECT_GE(onTheWay, 3);
    // Two seconds fit inside the 3 s stay and would bring about four more bills if the dropping
    // went on.
    driver.RunSeconds(2.0);
    EXPECT_EQ(Bills(), onTheWay) << "none while it stays";
    ASSERT_TRUE(WalkUntil([&] { return vip->IsKicked(); }, 5.0));
    // Drops at 0.5 s and 1.0 s fall within this wait, hence at least two more bills.
    driver.RunSeconds(1.1);
    EXPECT_GE(Bills(), onTheWay + 2) << "and again on the way out";
}

TEST_F(GuestTest, AVipSentAwayFromTheQueueDropsNothing) {
    spawner->_guestTemplates = {vips};
    Guest* vip = Spawn();
    // The VIP leaves without a check-in. The 3 s that follow would hold six drops, so a count of
    // zero shows that walking out does not start the dropping by itself.
    driver.RunSeconds(1.0);
    vip->MoveExit();
    driver.RunSeconds(3.0);
    EXPECT_EQ(Bills(), 0);
}

}  // namespace
}  // namespace hotel
