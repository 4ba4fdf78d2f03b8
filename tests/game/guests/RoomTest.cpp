#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/math/Quaternion.h"
#include "game/guests/Room.h"
#include "game/guests/RoomDoor.h"
#include "game/places/IPlaceRequest.h"
#include "tests/game/guests/GuestScene.h"

namespace hotel {
namespace {

// A request that opens when the stay raises it and closes, served or not, when the test says so.
struct RoomStandInRequest : engine::Behaviour, IPlaceRequest {
    bool requested = false;
    // Changed only by Close, so it reads Requesting for as long as the first request is open.
    RequestStatus status = RequestStatus::Requesting;

    bool IsRequested() const override { return requested; }
    RequestStatus Status() const override { return status; }
    bool CanRequest() override { return true; }
    void MakeRequest() override { requested = true; }
    engine::GameObject& RequestObject() override { return gameObject(); }
    // Both fields are set before an event fires, so a listener that asks for the state during End
    // already finds the request closed. Canceled raises End alone; Done raises End and then Done.
    void Close(RequestStatus outcome) {
        requested = false;
        status = outcome;
        End.Invoke(nullptr);
        if (outcome == RequestStatus::Done) Done.Invoke(nullptr);
    }
};

// A single room east of the desk: its free-state trigger in the corridor at (8, 0, -4), the bed spot
// inside at (10, 0, -4), the request point at (8, 0, -5.5); door swings take 0.4 s, walks through the
// door 0.5 s, and a stay lasts 12 s.
struct RoomTest : testing::GuestScene {
    static constexpr engine::Vector3 Corridor{8, 0, -4};
    static constexpr engine::Vector3 Bed{10, 0, -4};
    static constexpr engine::Vector3 RequestSpot{8, 0, -5.5f};

    Room* room = nullptr;
    RoomDoor* door = nullptr;
    engine::Transform* leaf = nullptr;
    RoomStandInRequest* towel = nullptr;
    PlaceParts parts;

    RoomTest() {
        {
            // Holds activation back until the inner block ends, when the enter point, the door and
            // its leaf are set. A room added without a hold logs its missing enter point at once,
            // as PlainRoom does in the first test.
            engine::Engine::ActivationHold hold(engine);
            engine::GameObject* roomObject = engine.CreateGameObject("RoomOnoPlaceSecondFloor1Room");
            room = roomObject->AddComponent<Room>();
            room->GuestEnterPoint = &engine.CreateGameObject("BedSpot")->transform();
            room->GuestEnterPoint->SetPosition(Bed);
            room->RotationOnEnd = {0, 180, 0};
            room->_closeDoorDelay = 0.5f;
            room->_requestPoint = &engine.CreateGameObject("RequestPoint")->transform();
            room->_requestPoint->SetPosition(RequestSpot);
            engine::GameObject* doorObject = engine.CreateGameObject("Door");
            door = doorObject->AddComponent<RoomDoor>();
            leaf = &engine.CreateGameObject("Leaf", &doorObject->transform())->transform();
            // Starts at least 15 degrees away from the poses the tests look for (0, 45 and 90), so
            // a door that has not moved can't pass DoorAt.
            leaf->SetEulerAngles({0, 30, 0});
            door->Model = leaf;
            door->_animationDuration = 0.4f;
            room->_roomDoor = door;
            towel = engine.CreateGameObject("TowelRequest")->AddComponent<RoomStandInRequest>();
        }
        parts = MakePlace("RoomOnoPlaceSecondFloor1", Corridor, room, 12.0f);
        parts.action->_requests = {towel};
        // A chance of 1 takes luck out of TryRequest, which the tests assert to succeed.
        parts.action->_requestChance = 1.0f;
        room->_actionState = parts.action;
        driver.Step();
    }

    bool DoorAt(engine::Vector3 pose) const {
        return engine::Quaternion::Angle(leaf->rotation(), engine::Quaternion::Euler(pose)) < 1.0f;
    }
    bool Facing(const Guest* guest, engine::Vector3 pose) const {
        return engine::Quaternion::Angle(guest->transform().rotation(), engine::Quaternion::Euler(pose)) <
               1.0f;
    }
    // Returns on the first frame the room holds the guest, which is the zero point for the waits
    // in the tests. Endless patience keeps the time spent at the desk from mattering. The checks
    // are EXPECT because ASSERT can't be used in a function that returns a value.
    Guest* CheckedInGuest() {
        Guest* guest = Spawn();
        guest->MakeEndlessPatience();
        EXPECT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == guest; }));
        reception->CheckIn(false);
        EXPECT_TRUE(WalkUntil([&] { return room->CurrentGuest() == guest; }));
        return guest;
    }
};

TEST_F(RoomTest, TheDoorKeepsItsOwnThreePoses) {
    door->Open();
    driver.RunSeconds(0.45);
    EXPECT_TRUE(DoorAt({0, 90, 0}));
    door->HalfOpen();
    driver.RunSeconds(0.45);
    EXPECT_TRUE(DoorAt({0, 45, 0}));
    door->GuestEnter();
    driver.RunSeconds(0.45);
    EXPECT_TRUE(DoorAt({0, 90, 0})) << "open while the guest passes";
    // Together with the 0.45 s before, this looks at the door 1.1 s after GuestEnter, by which
    // time it has opened and swung shut.
    driver.RunSeconds(0.65);
    EXPECT_TRUE(DoorAt({0, 0, 0})) << "closed one and a half door times after";
    // Has to exist before PlainRoom does, since the error is logged while the component is being
    // added.
    engine::LogCapture log;
    Room* plain = engine.CreateGameObject("PlainRoom")->AddComponent<Room>();
    EXPECT_FLOAT_EQ(plain->_rotationDuration, 0.1f) << "the default turn time";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Room 'PlainRoom' has no guest enter point"));
}

TEST_F(RoomTest, AStayWalksInStepsOutForARequestGoesBackAngryAndLeavesTheDoorHalfOpen) {
    Guest* guest = CheckedInGuest();
    // Kept to compare with the spot where the guest comes out at the end of its stay.
    const engine::Vector3 arrival = Where(guest);

    driver.RunSeconds(0.4);
    EXPECT_TRUE(DoorAt({0, 90, 0})) << "the door opens first";
    EXPECT_LT(engine::Vector3::Distance(Where(guest), Corridor), 0.1f) << "meanwhile it steps up to the door";
    // 0.9 s in all: 0.4 s for the door to open, then 0.5 s for the walk to the bed.
    driver.RunSeconds(0.5);
    EXPECT_LT(engine::Vector3::Distance(Where(guest), Bed), 0.05f) << "walked in over one door walk";
    driver.RunSeconds(0.5);
    EXPECT_TRUE(DoorAt({0, 0, 0}));
    EXPECT_TRUE(Facing(guest, room->RotationOnEnd));
    EXPECT_FALSE(guest->Ammo()[0]->activeSelf()) << "the hat comes off inside";

    ASSERT_TRUE(parts.action->TryRequest());
    room->WaitForRequest();
    driver.RunSeconds(0.4);
    EXPECT_TRUE(DoorAt({0, 45, 0}));
    // 0.95 s since the request: the door needs 0.4 s to stand half open and the walk 0.5 s, which
    // leaves 0.05 s of slack.
    driver.RunSeconds(0.55);
    EXPECT_LT(engine::Vector3::Distance(Where(guest), RequestSpot), 0.05f);
    EXPECT_TRUE(guest->Animator()->IsTriggerSet("WaitForRequest"));
    const float stayed = parts.action->InteractTime();
    driver.RunSeconds(3.0);
    EXPECT_FLOAT_EQ(parts.action->InteractTime(), stayed) << "the stay waits for the open request";

    // Closed before RequestEnd, so the Canceled outcome already stands when the room is told.
    towel->Close(RequestStatus::Canceled);
    room->RequestEnd();
    EXPECT_TRUE(guest->Animator()->IsTriggerSet("StopWaitForRequest"));
    driver.RunSeconds(0.3);
    EXPECT_TRUE(Angry(guest)) << "nobody served it";
    // The angry face is still there 1.6 s after RequestEnd and gone at 1.8 s, so it ends between
    // the two.
    driver.RunSeconds(1.3);
    EXPECT_TRUE(Angry(guest));
    driver.RunSeconds(0.2);
    EXPECT_FALSE(Angry(guest));
    // The same steps as on the way in, 0.4 s door, 0.5 s walk and 0.5 s until the door is shut,
    // with 0.1 s added in front.
    driver.RunSeconds(0.1 + 0.4 + 0.5 + 0.5);
    EXPECT_LT(engine::Vector3::Distance(Where(guest), Bed), 0.05f) << "back in";
    EXPECT_TRUE(DoorAt({0, 0, 0}));

    ASSERT_TRUE(WalkUntil([&] { return room->CurrentGuest() == nullptr; }, 12.0)) << "the stay ends";
    EXPECT_TRUE(guest->Ammo()[0]->activeSelf());
    driver.RunSeconds(0.95);
    EXPECT_LT(engine::Vector3::Distance(Where(guest), arrival), 0.1f) << "out to where it arrived";
    EXPECT_TRUE(guest->IsKicked());
    EXPECT_EQ(Destination(guest), ExitAt);
    driver.RunSeconds(0.5);
    EXPECT_TRUE(DoorAt({0, 45, 0})) << "left half open";
    EXPECT_TRUE(parts.free->IsCurrent()) << "free again for the next guest";
}

TEST_F(RoomTest, AServedRequestSendsTheGuestStraightBack) {
    Guest* guest = CheckedInGuest();
    driver.RunSeconds(1.5);
    ASSERT_TRUE(parts.action->TryRequest());
    room->WaitForRequest();
    driver.RunSeconds(1.0);
    towel->Close(RequestStatus::Done);
    room->RequestEnd();
    // Looks at every frame, because anger that came and went would be missed by a single check at
    // the end.
    for (int frame = 0; frame < 60 * 2; ++frame) {
        driver.Step();
        ASSERT_FALSE(Angry(guest));
    }
    EXPECT_LT(engine::Vector3::Distance(Where(guest), Bed), 0.05f);
}

TEST_F(RoomTest, AGuestPassingAnotherGuestsRoomIsNotTakenIn) {
    Guest* guest = Spawn();
    guest->MakeEndlessPatience();
    driver.Step();
    // Puts the guest into the free state directly. It was never checked in, so the room has no
    // claim on it and must stay free.
    guest->EnterState(*parts.free);
    EXPECT_EQ(room->CurrentGuest(), nullptr);
    EXPECT_FALSE(guest->WasLocated());
    EXPECT_TRUE(parts.free->IsCurrent());
}

}  // namespace
}  // namespace hotel
