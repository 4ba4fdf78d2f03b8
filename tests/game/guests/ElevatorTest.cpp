/*
 * Rents out an elevator, opens its floor list and rides to a storey, checking money, pause state,
 * carried items and the arrival sequence. The fixture extends the guest scene with an elevator,
 * two popups and two storeys, wired to one another by hand. Interact opens either the rental popup
 * or the floor list, depending on whether a rental is running, and both stop game time until they
 * close. Choosing a storey moves the worker into its car, after which doors and walk play out over
 * game time. The tests therefore have to close a popup before they run seconds that should count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PauseManager.h"
#include "game/places/Elevator.h"
#include "game/places/ElevatorBuyPopup.h"
#include "game/places/ElevatorDoor.h"
#include "game/places/ElevatorLiftButton.h"
#include "game/places/ElevatorLiftPopup.h"
#include "game/places/Floor.h"
#include "tests/game/guests/GuestScene.h"

namespace hotel {
namespace {

// An elevator rented for 60 over 90 s that takes at most two carried items, its rental and lift popups,
// and two storeys: the third floor bought, the fourth not. Each car's doors wait 0.3 s, slide in 0.4 s,
// and the worker walks out in 0.5 s.
struct ElevatorTest : testing::GuestScene {
    PauseManager* pause = nullptr;
    Elevator* elevator = nullptr;
    ElevatorBuyPopup* rental = nullptr;
    ElevatorLiftPopup* lift = nullptr;
    Floor* third = nullptr;
    Floor* fourth = nullptr;
    ElevatorLiftButton* thirdButton = nullptr;
    ElevatorLiftButton* fourthButton = nullptr;
    engine::Button* buyButton = nullptr;

    // Builds the elevator first, then the storeys, then the popups, because later parts take
    // pointers to earlier ones. The two popups also refer to each other's owner: the rental popup
    // holds the lift popup, and the elevator holds both, so those links come last.
    ElevatorTest() {
        // Progress equals elapsed share (half the time is half the way) and the speed factor stays
        // at 1, so the positions the tests check follow directly from the durations.
        movement->_moveAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        movement->_speedAnimationCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
        // Lives until the constructor returns, so the components below get their fields filled in
        // while activation is held back.
        engine::Engine::ActivationHold hold(engine);
        pause = engine.CreateGameObject("Pause")->AddComponent<PauseManager>();
        elevator = engine.CreateGameObject("Elevator")->AddComponent<Elevator>();
        elevator->_playerMovement = movement;
        elevator->_price = 60;
        elevator->_boughtTime = 90;
        elevator->_maxHaveInStackItems = 2;
        third = MakeFloor("ThirdFloor", 8.0f, true);
        fourth = MakeFloor("FourthFloor", 12.0f, false);

        engine::GameObject* rentalObject = engine.CreateGameObject("ElevatorBuyPopup");
        rental = rentalObject->AddComponent<ElevatorBuyPopup>();
        rental->_objectToShow = Panel(*rentalObject);
        buyButton = rental->_objectToShow->AddComponent<engine::Button>();
        rental->_buyButton = buyButton;
        rental->_durationText = rental->_objectToShow->AddComponent<engine::Text>();
        rental->_objectToBuy = &elevator->gameObject();
        rental->_elevator = elevator;
        rental->PauseManager = pause;
        rental->SetShop(shop);
        rental->SetHapticService(&haptics);

        engine::GameObject* liftObject = engine.CreateGameObject("ElevatorLiftPopup");
        lift = liftObject->AddComponent<ElevatorLiftPopup>();
        lift->_objectToShow = Panel(*liftObject);
        lift->_elevator = elevator;
        lift->PauseManager = pause;
        lift->SetHapticService(&haptics);
        // LiftButton parents the button to the lift popup's panel, so the popup and its
        // _objectToShow must be set before this call.
        thirdButton = LiftButton(*third);
        fourthButton = LiftButton(*fourth);
        lift->_elevatorLiftButtons = {thirdButton, fourthButton};
        rental->_liftPopup = lift;
        elevator->_buyPopup = rental;
        elevator->_liftPopup = lift;
    }

    // The panel starts inactive, which is what a closed popup looks like to the tests: they read
    // activeSelf on the panel, not on the popup object.
    engine::GameObject* Panel(engine::GameObject& popup) {
        engine::GameObject* panel = engine.CreateGameObject("Panel", &popup.transform());
        panel->SetActive(false);
        return panel;
    }
    ElevatorLiftButton* LiftButton(Floor& floor) {
        engine::GameObject* go =
            engine.CreateGameObject(floor.Id() + "Button", &lift->_objectToShow->transform());
        // The engine button sits on the same object as the lift button, which hands it out through
        // Button().
        go->AddComponent<engine::Button>();
        auto* button = go->AddComponent<ElevatorLiftButton>();
        button->_floor = &floor;
        return button;
    }
    engine::Transform* Mark(const std::string& name, engine::Vector3 at) {
        engine::Transform* mark = &engine.CreateGameObject(name)->transform();
        mark->SetPosition(at);
        return mark;
    }
    // Side is -1 for the left leaf and 1 for the right, mirroring the x positions. The left leaf
    // starts closed at x = -0.5 and opens to -1.2, a slide of 0.7. The leaf and its two end
    // positions are separate objects, so moving the leaf leaves the targets where they are.
    ElevatorDoor* Door(const std::string& name, float y, float side) {
        auto* door = engine.CreateGameObject(name)->AddComponent<ElevatorDoor>();
        door->Model = Mark(name + "Leaf", {side * 0.5f, y, 10});
        door->_openPosition = Mark(name + "Open", {side * 1.2f, y, 10});
        door->_closePosition = Mark(name + "Closed", {side * 0.5f, y, 10});
        door->_animationDuration = 0.4f;
        return door;
    }
    // Here y is the height of the surface to stand on. The slab is 1 high and centred half a unit
    // lower, so for y = 8 it spans 7 to 8. The car point lies at z = 11, the doors at z = 10 and
    // the way out at z = 8, which takes the worker through the doorway while the slab, z 4 to 14,
    // stays underfoot.
    Floor* MakeFloor(const std::string& id, float y, bool bought) {
        engine::GameObject* storey = engine.CreateGameObject(id);
        storey->transform().SetPosition({0, y - 0.5f, 9});
        storey->AddComponent<engine::BoxCollider>(engine::Vector3(10, 1, 10));
        auto* floor = storey->AddComponent<Floor>();
        floor->_id = id;
        floor->_isBought = bought;
        floor->_elevatorPoint = Mark(id + "Car", {0, y + 0.1f, 11});
        floor->_elevatePoint = Mark(id + "Out", {0, y + 0.1f, 8});
        floor->_leftDoor = Door(id + "Left", y, -1);
        floor->_rightDoor = Door(id + "Right", y, 1);
        floor->_doorsOpenDelay = 0.3f;
        floor->_playerLeaveDuration = 0.5f;
        return floor;
    }
    // Reads the pause from the engine's time scale, so it reports the effect on play and not the
    // popup's own idea of it.
    bool Paused() const { return engine.time().timeScale() == 0.0f; }
    // Makes the items at the worker's feet and puts them on the stack one by one, then lets half a
    // second of play pass. Time must not be paused by a popup when this is called if that half
    // second is to count.
    void Carry(int count) {
        for (int i = 0; i < count; ++i) {
            Item* towel = MakeItem("Towel", 0.2f, feet());
            stack->Put(towel);
        }
        driver.RunSeconds(0.5);
    }
};

// Follows one rental from purchase to expiry: 100 earned less 60 leaves 40, and 89 + 0.9 s of play
// is still inside the 90 s while another 0.2 s, 90.1 in total, is past it.
TEST_F(ElevatorTest, ARentalIsSoldFirstAndRunsForItsTimeOfUnpausedPlay) {
    driver.Step();
    EXPECT_EQ(rental->_durationText->text(), "90");
    balance->Earn(100);
    elevator->Interact(*player);
    EXPECT_TRUE(rental->_objectToShow->activeSelf()) << "no rental yet: the rental popup";
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(buyButton->interactable());
    rental->BuyButtonClick();
    EXPECT_FLOAT_EQ(balance->Amount(), 40.0f);
    EXPECT_FALSE(rental->_objectToShow->activeSelf());
    EXPECT_TRUE(lift->_objectToShow->activeSelf()) << "the floor list follows the purchase";
    EXPECT_TRUE(elevator->IsAvailable());
    lift->Hide();
    EXPECT_FALSE(Paused());

    driver.RunSeconds(89.0);
    elevator->Interact(*player);
    EXPECT_TRUE(lift->_objectToShow->activeSelf()) << "a running rental goes straight to the floors";
    // The floor list is open here, so frames go by while game time stands still.
    driver.RunSeconds(30.0);
    EXPECT_TRUE(elevator->IsAvailable()) << "the paused time does not count";
    lift->Hide();
    driver.RunSeconds(0.9);
    EXPECT_TRUE(elevator->IsAvailable());
    driver.RunSeconds(0.2);
    EXPECT_FALSE(elevator->IsAvailable());
    elevator->Interact(*player);
    EXPECT_TRUE(rental->_objectToShow->activeSelf());
    EXPECT_FALSE(buyButton->interactable()) << "40 does not cover another rental";
}

TEST_F(ElevatorTest, TheWorkerTakesAlongAtMostTheElevatorsShareOfTheStack) {
    struct Case {
        int carried, kept;
    };
    for (const Case c : {Case{5, 2}, Case{1, 1}, Case{2, 2}}) {
        // Clears what the previous case left on the stack; after the first case two items remain
        // and would be added to the next count.
        stack->DropAll();
        Carry(c.carried);
        ASSERT_EQ(stack->ItemsCount(), c.carried);
        // Elevate takes just a storey, so this is the call that passes the player. Nothing has
        // been bought, so it opens the rental popup, and hiding that lets time run again for the
        // ride.
        elevator->Interact(*player);
        rental->Hide();
        elevator->Elevate(*third);
        EXPECT_EQ(stack->ItemsCount(), c.kept) << c.carried << " carried";
        // Longer than the whole arrival, 0.3 + 0.4 + 0.5 + 0.4 = 1.6 s, so a ride is over before
        // the next case begins.
        driver.RunSeconds(2.0);
    }
}

// Checks the arrival against its timeline: doors start at 0.3 s and are open at 0.7, the worker is
// out at 1.2 and the doors are shut at 1.6. The checks fall at 0.65, 0.75, 1.25 and 1.7 s, just
// before or just after those moments.
TEST_F(ElevatorTest, ChoosingAStoreyBringsTheWorkerOutOfItsCarBetweenOpeningDoors) {
    driver.Step();
    elevator->Buy();
    // Asks for the list three times, once while it is already open and once after it was hidden,
    // since a listener added on each showing would make one click count several times.
    elevator->Interact(*player);
    elevator->Interact(*player);
    lift->Hide();
    elevator->Interact(*player);
    EXPECT_EQ(thirdButton->OnClick.Count(), 1) << "showing the list again keeps one listener per button";
    thirdButton->Button()->onClick.Invoke();
    EXPECT_FALSE(lift->_objectToShow->activeSelf());
    EXPECT_FALSE(Paused());
    // No frame has run since the click, so the worker is placed in the car within the click
    // itself.
    EXPECT_LT(engine::Vector3::Distance(feet(), third->_elevatorPoint->position()), 0.01f);
    EXPECT_FALSE(player->CanInteract()) << "no zone while the lift arrives";
    driver.RunSeconds(0.65);
    EXPECT_LT(engine::Vector3::Distance(feet(), third->_elevatorPoint->position()), 0.05f)
        << "waits in the car";
    driver.RunSeconds(0.1);
    EXPECT_LT(engine::Vector3::Distance(third->_leftDoor->Model->position(),
                                        third->_leftDoor->_openPosition->position()),
              0.01f);
    driver.RunSeconds(0.5);
    EXPECT_LT(engine::Vector3::Distance(feet(), third->ElevatePoint()->position()), 0.05f);
    driver.RunSeconds(0.45);
    EXPECT_LT(engine::Vector3::Distance(third->_rightDoor->Model->position(),
                                        third->_rightDoor->_closePosition->position()),
              0.01f);
    EXPECT_TRUE(player->CanInteract());
}

// The fourth storey is bought while the list is showing and no frame runs before the next check,
// so the button has to follow the purchase itself and not the next opening of the list.
TEST_F(ElevatorTest, AStoreysButtonWorksOnceTheStoreyIsBoughtEvenWhileTheListIsOpen) {
    driver.Step();
    elevator->Buy();
    elevator->Interact(*player);
    EXPECT_TRUE(thirdButton->Button()->interactable());
    EXPECT_FALSE(fourthButton->Button()->interactable());
    EXPECT_FALSE(fourth->IsAvailableToElevate());
    fourth->Buy();
    EXPECT_TRUE(fourthButton->Button()->interactable());
    fourthButton->Button()->onClick.Invoke();
    // Covers the 1.6 s arrival, so the worker has walked out of the car by the check.
    driver.RunSeconds(2.0);
    EXPECT_LT(engine::Vector3::Distance(feet(), fourth->ElevatePoint()->position()), 0.05f);
}

}  // namespace
}  // namespace hotel
