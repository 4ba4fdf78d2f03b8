/*
 * Tests how a worker standing in a buy zone pays for a place over time, and what is kept when the
 * payment is interrupted. The fixture keeps the character objects alive across scene loads and
 * rebuilds a small hotel around them on each Load. A test first sets the price and the linked-zone
 * switch, then calls Load, then moves the worker or lets time pass. The rule behind most checks is
 * that balance plus saved progress equals the starting money, so no unit is lost or paid twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveId.h"
#include "game/economy/Balance.h"
#include "game/economy/Shop.h"
#include "game/places/BuyZone.h"
#include "game/places/Place.h"
#include "game/places/Shaker.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel {
namespace {

// The worker of the character tests, kept across loads of a small "Hotel" scene that holds the balance,
// one place for 300 and its buy zone: a 6 x 6 square around the worker's start, with an interaction time
// of 1 s, a start delay of 0.25 s and one interaction per visit.
struct BuyZoneTest : testing::WorkerScene {
    // The main zone reaches 3 units from the origin, so a zone 40 away cannot touch the worker.
    static constexpr engine::Vector3 Far{0, 0, 40};

    Balance* balance = nullptr;
    Place* place = nullptr;
    BuyZone* zone = nullptr;
    BuyZone* linked = nullptr;
    // Like the price, this is read while the scene is built, so a change after Load has no effect
    // until the next one.
    bool withLinkedZone = false;
    float price = 300;

    BuyZoneTest() {
        const std::vector<engine::GameObject*> kept = engine.activeScene().GetRootGameObjects();
        // Loading the hotel would otherwise destroy the worker and the rest of the character
        // scene. The roots are copied into a vector first, because moving objects out of the scene
        // changes the list being walked.
        for (engine::GameObject* root : kept) engine.DontDestroyOnLoad(*root);
        engine.sceneList().Add("Hotel", [this](engine::Scene&) { BuildHotel(); });
        // An empty template is enough: the bills only need to exist and fly, not to be seen.
        playerAnimator->_moneyBillTemplate = &engine.templates().Register("Bill", [](engine::GameObject&) {});
        playerAnimator->_moneySpawnStartPoint = &worker->transform();
        playerAnimator->_moneyBillSpawnInterval = 0.1f;
        playerAnimator->_oneBillMoveDuration = 0.2f;
    }

    void Load(float money) {
        // Saved before the load because the new scene's Balance takes its amount from the store.
        engine.saves().Save(std::string(SaveId::Balance), money);
        ASSERT_TRUE(engine.LoadSceneNow(0));
        driver.Step();
    }

    // Runs on every load and overwrites the fixture's pointers, which would otherwise still refer
    // to objects of the previous scene. The kept player and animator are connected to the new
    // balance and shop for the same reason.
    void BuildHotel() {
        balance = engine.CreateGameObject("Balance")->AddComponent<Balance>();
        player->_balance = balance;
        auto* shop = balance->gameObject().AddComponent<Shop>();
        shop->_balance = balance;
        playerAnimator->SetShop(shop);
        place = engine.CreateGameObject("TowelStorage")->AddComponent<Place>();
        place->_id = "TowelStorage";
        place->_price = price;
        zone = MakeZone("BuyZone", {0, 0, 0});
        if (withLinkedZone) {
            linked = MakeZone("OtherBuyZone", Far);
            // The link is set in both directions, so leaving either zone can refresh the other's
            // label.
            zone->_linkedZones = {linked};
            linked->_linkedZones = {zone};
        }
    }

    BuyZone* MakeZone(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = engine.CreateGameObject(name);
        go->transform().SetPosition(at);
        // A trigger, so the worker walks through it; centred on the object, it covers 3 units to
        // each side.
        go->AddComponent<engine::BoxCollider>(engine::Vector3(6, 2, 6))->SetIsTrigger(true);
        auto* buyZone = go->AddComponent<BuyZone>();
        buyZone->_place = place;
        buyZone->_multipleInteract = false;
        buyZone->_buyingStartDelay = 0.25f;
        buyZone->_priceText =
            engine.CreateGameObject("Price", &go->transform())->AddComponent<engine::Text>();
        buyZone->_zoneBorderImage =
            engine.CreateGameObject("Border", &go->transform())->AddComponent<engine::Image>();
        buyZone->_scaleMultiplayer = {1.2f, 1.2f, 1.2f};
        buyZone->_animationDuration = 0.1f;
        buyZone->_moneyPayPoint = &go->transform();
        auto* shaker = go->AddComponent<Shaker>();
        shaker->_target = &buyZone->_zoneBorderImage->transform();
        shaker->_oneShakeDuration = 0.05f;
        shaker->_shakeDelta = 0.1f;
        shaker->_shakeDirection = {0, 1, 0};
        shaker->_shakeCount = 3;
        buyZone->_shaker = shaker;
        return buyZone;
    }

    std::string label(const BuyZone* z) const { return z->_priceText->text(); }
    float money() const { return balance->Amount(); }
    // Reads the save store and not the live Place, so the tests see what a restart would find.
    PlaceSave record() { return Place::GetSave(engine.saves(), "TowelStorage"); }
    bool RunUntilMoneyBelow(float amount) {
        return driver.RunUntil([&] { return money() < amount; }, 600);
    }
    // Walks straight ahead (away from the camera) until the worker has left the zone.
    void WalkOut() {
        HoldStick(0, 1);
        ASSERT_TRUE(driver.RunUntil([&] { return !zone->IsCharacterInside(); }, 300));
        ReleaseStick();
    }
    void WalkBackIn() {
        HoldStick(0, -1);
        ASSERT_TRUE(driver.RunUntil([&] { return zone->IsCharacterInside(); }, 300));
        // Entering is noticed at the edge; the extra 0.4 s carries the worker well inside before
        // the stick is released.
        driver.RunSeconds(0.4);
        ReleaseStick();
    }
};

TEST_F(BuyZoneTest, PaysThePriceInOneAndAHalfSecondsAfterTheInteractionAndTheDelay) {
    Load(1000);
    EXPECT_EQ(label(zone), "300");
    const double entered = engine.time().time();
    ASSERT_TRUE(RunUntilMoneyBelow(1000));
    const double firstPayment = engine.time().time();
    // 1 s of interaction plus the 0.25 s start delay.
    EXPECT_NEAR(firstPayment - entered, 1.25, 0.06);

    driver.RunSeconds(0.5);
    // 300 in 1.5 s is 200 per second, so half a second pays about 100. The tolerance of 6 equals
    // 0.03 s of payment.
    EXPECT_NEAR(1000 - money(), 100, 6);
    // The label shows what is still owed: 300 - (1000 - money) = money - 700. With 900 left, it
    // reads 200.
    EXPECT_EQ(std::stoi(label(zone)), static_cast<int>(money()) - 700);
    ASSERT_TRUE(driver.RunUntil([&] { return place->IsBought(); }, 300));
    EXPECT_NEAR(engine.time().time() - firstPayment, 1.5, 0.05);
    EXPECT_EQ(money(), 700);
    EXPECT_EQ(label(zone), "0");
    EXPECT_FALSE(zone->gameObject().activeSelf());
    EXPECT_FALSE(playerAnimator->HasPayingRoutine());
    // Once the place is bought, the saved progress goes back to 0; the flag alone carries the
    // purchase.
    EXPECT_EQ(record(), (PlaceSave{true, 0}));
}

TEST_F(BuyZoneTest, WalkingPausesThePaymentAndLeavingKeepsEveryUnitPaid) {
    Load(1000);
    ASSERT_TRUE(RunUntilMoneyBelow(960));
    HoldStick(1, 0);
    // Read with no frame in between, so even the first walking frame must not pay.
    const float walking = money();
    driver.RunSeconds(0.3);
    EXPECT_TRUE(zone->IsCharacterInside());
    EXPECT_EQ(money(), walking);
    ReleaseStick();
    driver.RunSeconds(0.3);
    // At 200 per second, 0.3 s pays about 60. More than 40 is possible only if payment resumes
    // without repeating the interaction time or the 0.25 s delay.
    EXPECT_LT(money(), walking - 40);

    WalkOut();
    driver.RunSeconds(0.5);
    const PlaceSave saved = record();
    EXPECT_GT(saved.BuyProgress, 60);
    EXPECT_EQ(zone->CurrentProgress(), static_cast<float>(saved.BuyProgress));
    // Progress is saved as a whole number, so the balance has to agree with the saved value and
    // not with a fraction beyond it.
    EXPECT_EQ(money() + static_cast<float>(saved.BuyProgress), 1000);
    EXPECT_EQ(label(zone), std::to_string(300 - saved.BuyProgress));
    EXPECT_FALSE(place->IsBought());
}

// The elevator moves the worker without walking; the payment must end at the exit, not a frame later.
TEST_F(BuyZoneTest, WorkerCarriedOutOfTheZonePaysNothingAfterTheExit) {
    Load(1000);
    engine::Transform* lift = &engine.CreateGameObject("Lift")->transform();
    lift->SetPosition({0, 0.1f, 12});
    for (int visit = 0; visit < 6; ++visit) {
        // Only z is reset, which puts the worker back in the zone without walking.
        engine::Vector3 back = worker->transform().position();
        back.z = 0;
        worker->transform().SetPosition(back);
        // The argument is evaluated once, before the wait, so this means "until the next payment",
        // whatever earlier visits have paid.
        ASSERT_TRUE(RunUntilMoneyBelow(money()));
        // Waits 0 to 5 extra frames depending on the visit, so that the exit falls at different
        // moments of a running payment.
        driver.Step(visit);
        movement->Move(*lift);
        driver.Step(3);
        ASSERT_FALSE(zone->IsCharacterInside());
        EXPECT_EQ(money() + static_cast<float>(record().BuyProgress), 1000) << "visit " << visit;
        EXPECT_EQ(zone->CurrentProgress(), static_cast<float>(record().BuyProgress));
    }
}

TEST_F(BuyZoneTest, WorkerShortOfMoneyPaysWhatItHasAndContinuesOnTheNextVisit) {
    Load(52);
    // 52 is less than the price, so the payment must stop at exactly zero and leave no paying
    // routine behind.
    ASSERT_TRUE(driver.RunUntil([&] { return money() == 0; }, 600));
    driver.RunSeconds(0.5);
    EXPECT_EQ(zone->CurrentProgress(), 52);
    EXPECT_FALSE(playerAnimator->HasPayingRoutine());

    WalkOut();
    EXPECT_EQ(record(), (PlaceSave{false, 52}));
    EXPECT_EQ(label(zone), "248");

    balance->Earn(400);
    WalkBackIn();
    // WalkBackIn lasts well under the 1 s interaction time after entry, so nothing has been paid
    // yet and the label must still show the saved remainder.
    EXPECT_EQ(label(zone), "248");
    ASSERT_TRUE(driver.RunUntil([&] { return place->IsBought(); }, 600));
    // 52 + 400 - 300 = 152: the first visit's 52 counts towards the price.
    EXPECT_EQ(money(), 152);
}

TEST_F(BuyZoneTest, LeavingSavesTheProgressTruncatedAndLinkedZonesShowIt) {
    withLinkedZone = true;
    // With no money nothing is paid, so the progress set by hand is the only change.
    Load(0);
    EXPECT_EQ(label(linked), "300");
    zone->SetCurrentProgress(37.6f);
    // 300 - 37.6 = 262.4, shown as 262. Leaving cuts the progress to 37, so the label goes back up
    // to 263 and the linked zone follows.
    EXPECT_EQ(label(zone), "262");
    WalkOut();
    EXPECT_EQ(record(), (PlaceSave{false, 37}));
    EXPECT_EQ(zone->CurrentProgress(), 37);
    EXPECT_EQ(label(zone), "263");
    EXPECT_EQ(label(linked), "263");
}

TEST_F(BuyZoneTest, APriceBeyondAnyIntIsShownAndSavedWhole) {
    // Above 2147483647, the largest 32-bit int. This amount and the two progress values below are
    // exact as floats, so the labels can be compared digit for digit.
    price = 5e9f;
    Load(0);
    EXPECT_EQ(label(zone), "5000000000");
    zone->SetCurrentProgress(1e9f);
    EXPECT_EQ(label(zone), "4000000000");
    WalkOut();
    EXPECT_EQ(record(), (PlaceSave{false, 1000000000}));
    zone->SetCurrentProgress(4e9f);
    EXPECT_EQ(label(zone), "1000000000");
}

TEST_F(BuyZoneTest, BoughtPlaceStaysBoughtAfterARestartAndItsZoneTakesNoMoney) {
    price = 301;
    Load(1000);
    ASSERT_TRUE(driver.RunUntil([&] { return place->IsBought(); }, 600));
    EXPECT_EQ(money(), 699);

    // The second load plays the restart: the amount is read from the old balance before it is
    // replaced, and the purchase must come back from the store.
    Load(money());
    EXPECT_TRUE(place->IsBought());
    EXPECT_EQ(record(), (PlaceSave{true, 0}));
    EXPECT_TRUE(zone->IsCharacterInside());
    // Longer than the 1.25 s after which an unsold place would start taking money.
    driver.RunSeconds(3);
    EXPECT_EQ(money(), 699);
    EXPECT_EQ(zone->TimeInZone(), 0.0f);
}

}  // namespace
}  // namespace hotel
