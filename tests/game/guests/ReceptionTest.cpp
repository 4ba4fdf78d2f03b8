/*
 * Exercises the reception desk: guests line up, the head of the queue reaches the desk, and a
 * check-in gives it the first free place and takes payment, or shows a message if nothing is free.
 * The check-in comes from the worker filling the desk zone, from a direct CheckIn call or from the
 * button. Queue, desk, places and messages belong to one scene, so the tests also watch what one
 * guest's move does to the others. Line brings guests to their positions first, and WorkerTo
 * starts or ends the filling of the zone. After MakeBed a driver step comes before a place is
 * reserved or handed out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/ui/Button.h"
#include "game/guests/CheckIn.h"
#include "game/guests/ICheckInHelper.h"
#include "game/guests/Sunbed.h"
#include "tests/game/guests/GuestScene.h"

namespace hotel {
namespace {

// Its flag is the whole state, so a test can hand the desk from the worker's zone to a
// receptionist and back by setting one field.
struct StandInReceptionist : ICheckInHelper {
    bool employed = false;
    bool IsEmployed() const override { return employed; }
};

struct ReceptionTest : testing::GuestScene {
    // Guests spawned half a second apart, each walked to its queue position.
    std::vector<Guest*> Line(int count) {
        std::vector<Guest*> line;
        for (int i = 0; i < count; ++i) {
            line.push_back(Spawn());
            driver.RunSeconds(0.5);
        }
        // A single guest still walking makes the condition false, so on success the whole line is
        // in position in the same frame.
        EXPECT_TRUE(WalkUntil([&] {
            for (Guest* guest : line)
                if (!Arrived(guest)) return false;
            return true;
        }));
        return line;
    }
    // A sun bed at `at` that keeps its guest for `stay` seconds.
    PlaceParts MakeBed(const std::string& id, engine::Vector3 at, float stay = 30.0f) {
        engine::GameObject* bed = engine.CreateGameObject(id + "Bed");
        bed->transform().SetPosition(at + engine::Vector3{1.5f, 0, 0});
        auto* sunbed = bed->AddComponent<Sunbed>();
        sunbed->GuestEnterPoint = &bed->transform();
        // No step is run here: a caller can make several beds and then step once for all of them.
        return MakePlace(id, at, sunbed, stay, PlaceType::Sunbed);
    }
    bool MessageShown() const { return !messages->IsHidden(); }
};

TEST_F(ReceptionTest, GuestsLineUpAndANewcomerToAFullQueueSendsTheHeadAway) {
    std::vector<Guest*> line = Line(5);
    for (int i = 0; i < 5; ++i)
        EXPECT_LT(engine::Vector3::Distance(Where(line[static_cast<size_t>(i)]), queue->GetQueuePoint(i)),
                  0.3f)
            << i;
    EXPECT_EQ(reception->GuestToCheckIn(), line[0]) << "the head reached the desk's trigger";

    // The sixth guest for a queue of five. The head is sent off, line[1] to line[4] move to points
    // 0 to 3, and the newcomer takes point 4, so the count is 5 again.
    Guest* newcomer = Spawn();
    EXPECT_TRUE(line[0]->IsKicked());
    EXPECT_FALSE(Angry(line[0])) << "pushed out without an angry face";
    EXPECT_EQ(Destination(line[0]), ExitAt);
    EXPECT_EQ(reception->GuestToCheckIn(), nullptr) << "leaving the line frees the desk";
    ASSERT_EQ(queue->GuestsCount(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Destination(line[static_cast<size_t>(i)]), queue->GetQueuePoint(i - 1)) << i;
    EXPECT_EQ(Destination(newcomer), queue->GetQueuePoint(4));
    // The desk stays empty until the new head has walked up to its trigger, hence the wait.
    ASSERT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == line[1]; }, 3.0));
}

TEST_F(ReceptionTest, PatienceRunsOutIntoAnAngryExitAndTheLineMovesUp) {
    std::vector<Guest*> line = Line(2);
    std::vector<float> progress;
    // Attached after the line has formed, so a first value above 0.95 means that hardly any
    // patience was used up by then.
    line[0]->ProgressChanged.Add([&](float value) { progress.push_back(value); });
    // The patience is 10 s, and one more second is allowed as slack.
    ASSERT_TRUE(WalkUntil([&] { return line[0]->IsKicked(); }, 11.0));
    EXPECT_TRUE(Angry(line[0]));
    EXPECT_EQ(Destination(line[0]), ExitAt);
    EXPECT_EQ(Destination(line[1]), queue->GetQueuePoint(0));
    ASSERT_FALSE(progress.empty());
    EXPECT_GT(progress.front(), 0.95f);
    EXPECT_LE(progress.back(), 0.0f);
    // Equal neighbours are accepted but a rise is not: patience must not refill while it runs out.
    for (size_t i = 1; i < progress.size(); ++i) ASSERT_LE(progress[i], progress[i - 1]);
    EXPECT_FALSE(line[1]->IsKicked());
}

TEST_F(ReceptionTest, TheDeskZoneFillingWithNoFreePlaceSaysSoEachTimeAndHoldsThePatience) {
    PlaceParts bed = MakeBed("Sunbed1", {8, 0, -4});
    driver.Step();
    // Reserving with no guest takes the only bed, so each check-in try finds nothing free.
    bed.free->Reserve(nullptr);
    Guest* guest = Line(1)[0];
    ASSERT_EQ(reception->GuestToCheckIn(), guest);
    float last = 1.0f;
    guest->ProgressChanged.Add([&](float value) { last = value; });
    driver.RunSeconds(1.0);
    // Baseline for the hold. At 60 frames a second one frame costs 1/600 of a 10 s patience, so 15
    // restarts of the zone cost about 0.025, inside the 0.04 allowed below.
    const float before = last;
    EXPECT_TRUE(highlight->activeSelf()) << "the desk calls the worker";

    WorkerTo(DeskZoneAt + engine::Vector3{0, 0.1f, 0});
    int shown = 0;
    bool wasShown = false;
    // These are 930 frames, or 15.5 s at 60 a second: 15 whole fills, with half a fill to spare so
    // that the count does not hang on the last frame.
    for (int frame = 0; frame < 60 * 15 + 30; ++frame) {
        driver.Step();
        // Counts only the change from hidden to shown, so a message that stays up for many frames
        // counts once.
        if (MessageShown() && !wasShown) ++shown;
        wasShown = MessageShown();
    }
    EXPECT_EQ(shown, 15) << "one message per fill of the 1 s zone";
    EXPECT_EQ(messages->_messageText->text(), "No Available Places");
    EXPECT_FALSE(guest->IsKicked()) << "15 s at the desk with a patience of 10 s";
    // Only the frame in which each fill restarts the ring from zero counts.
    EXPECT_NEAR(last, before, 0.04f);

    // Waits for a ring well over half full, so that it takes a while to drain once the worker has
    // gone.
    ASSERT_TRUE(driver.RunUntil([&] { return deskZone->TimeInZone() > 0.6f; }, 60));
    const float held = last;
    const float ring = deskZone->TimeInZone();
    WorkerTo(WorkerAway);
    // Stops 0.1 s before a ring that drains as fast as it fills would be empty. Over half a second
    // has passed by then, which would cost more than 0.05 of the patience if it were running.
    driver.RunSeconds(ring - 0.1f);
    EXPECT_NEAR(last, held, 0.005f) << "still held while the ring drains";
    driver.RunSeconds(1.0);
    EXPECT_LT(last, held - 0.02f) << "then the patience runs again";
}

TEST_F(ReceptionTest, GuestsGetTheFirstFreePlaceInOrderAndPayOnceEach) {
    // Only A has a short stay, so it comes free again within the test while B and C keep the
    // default 30 s.
    PlaceParts a = MakeBed("A", {8, 0, -2}, 3.0f);
    PlaceParts b = MakeBed("B", {8, 0, -5});
    PlaceParts c = MakeBed("C", {8, 0, -8});
    driver.Step();
    std::vector<Guest*> line = Line(3);
    for (Guest* guest : line) guest->MakeEndlessPatience();

    WorkerTo(DeskZoneAt + engine::Vector3{0, 0.1f, 0});
    ASSERT_TRUE(WalkUntil([&] { return line[0]->HasPlace(); }, 2.0));
    EXPECT_EQ(a.free->CurrentGuest(), line[0]);
    EXPECT_EQ(line[0]->Destination(), a.place);
    EXPECT_EQ(Destination(line[0]), a.place->transform().position());
    // The worker leaves before the next guest arrives, so the zone cannot check it in and the
    // later check-ins are the direct calls.
    WorkerTo(WorkerAway);
    driver.RunSeconds(1.0);
    EXPECT_EQ(DeskBills(), 10) << "the check-in price, paid into the desk's pile";

    ASSERT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == line[1]; }));
    // With B reserved and A still held by line[0], the search has to pass over both.
    b.free->Reserve(nullptr);
    reception->CheckIn(true);
    EXPECT_EQ(c.free->CurrentGuest(), line[1]) << "only C was free";
    driver.RunSeconds(1.0);
    EXPECT_EQ(DeskBills(), 20);

    ASSERT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == line[2]; }));
    ASSERT_TRUE(WalkUntil([&] { return line[0]->IsKicked(); }, 10.0)) << "A's stay ends";
    EXPECT_EQ(reception->GuestToCheckIn(), line[2]) << "an earlier guest leaving does not clear the desk";
    // Long enough for another payment to show up. The pile stays at 20, which is 10 for each of
    // the two guests checked in.
    driver.RunSeconds(2.0);
    EXPECT_EQ(DeskBills(), 20) << "nobody else was checked in";
    reception->CheckIn(true);
    EXPECT_EQ(a.free->CurrentGuest(), line[2]) << "A is free again after its stay";
}

TEST_F(ReceptionTest, WhileTheReceptionistWorksTheDeskZoneStaysIdle) {
    StandInReceptionist receptionist;
    reception->_helper = &receptionist;
    MakeBed("A", {8, 0, -2});
    driver.Step();
    Guest* guest = Line(1)[0];
    guest->MakeEndlessPatience();
    // Set before the worker steps in. The 3 s that follow would be three fills of the 1 s zone, so
    // zero progress means that it does not fill at all.
    receptionist.employed = true;
    WorkerTo(DeskZoneAt + engine::Vector3{0, 0.1f, 0});
    driver.RunSeconds(3.0);
    EXPECT_FALSE(guest->HasPlace());
    EXPECT_FLOAT_EQ(deskZone->Progress(), 0.0f);
    EXPECT_FALSE(highlight->activeSelf());

    reception->CheckIn(false);
    EXPECT_TRUE(guest->HasPlace()) << "the receptionist's own check-in";
    receptionist.employed = false;
    driver.Step();
    EXPECT_FALSE(highlight->activeSelf()) << "nobody waits";
}

TEST_F(ReceptionTest, TheCheckInButtonFollowsTheDeskAndAGuestLeavingIsNeverCheckedIn) {
    engine::GameObject* viewObject = engine.CreateGameObject("CheckInView");
    // Kept inactive while its fields are set, so the view wakes with its model, button and
    // reception in place.
    viewObject->SetActive(false);
    engine::GameObject* model = engine.CreateGameObject("Model", &viewObject->transform());
    engine::GameObject* joystickHint = engine.CreateGameObject("Hint");
    auto* button = model->AddComponent<engine::Button>();
    auto* view = viewObject->AddComponent<CheckIn>();
    view->Model = model;
    view->_checkInButton = button;
    view->_reception = reception;
    view->_hideOnShow = {joystickHint};
    viewObject->SetActive(true);
    PlaceParts bed = MakeBed("A", {8, 0, -2});
    driver.Step();
    bed.free->Reserve(nullptr);

    view->Show();
    EXPECT_FALSE(joystickHint->activeSelf());
    EXPECT_FALSE(button->interactable());
    Guest* guest = Line(1)[0];
    EXPECT_TRUE(button->interactable()) << "a guest arrived at the desk";
    // The only bed is reserved, so the click ends in the message. The button goes off although the
    // guest is still at the desk without a place.
    view->CheckInButtonClick();
    EXPECT_TRUE(MessageShown());
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(guest->HasPlace());

    // Moves the bed by hand from its action phase back to the free one. With a place open, only
    // the guest's leaving can explain why the check-in fails.
    bed.action->ExitPhase();
    bed.free->EnterPhase();
    guest->MoveExit();
    // Tries both ways in: offering the leaving guest to the desk, and checking in whoever the desk
    // holds.
    reception->TryToCheckIn(*guest);
    reception->CheckIn(false);
    EXPECT_FALSE(guest->HasPlace()) << "a guest on its way out is not checked in";
    view->Hide();
    EXPECT_TRUE(joystickHint->activeSelf());
}

TEST_F(ReceptionTest, AnUnreachablePlaceOrAGapInThePlacesIsNamedAndTheDeskGoesOn) {
    engine::LogCapture log;
    // Made before Near, so it comes first in order and the first guest is sent to it.
    PlaceParts far = MakeBed("OffTheFloor", {80, 0, 0});
    PlaceParts near = MakeBed("Near", {8, 0, -2});
    engine::GameObject* second = engine.CreateGameObject("SecondDesk");
    // Inactive until the list with the gap is set. On waking, the desk reports the empty entry by
    // its index and drops it, leaving one place of two.
    second->SetActive(false);
    auto* other = second->AddComponent<Reception>();
    other->_interactablePlaces = {nullptr, far.place};
    second->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'SecondDesk' has an empty entry 0"));
    EXPECT_EQ(other->_interactablePlaces.size(), 1u);
    driver.Step();

    std::vector<Guest*> line = Line(2);
    for (Guest* guest : line) guest->MakeEndlessPatience();
    reception->CheckIn(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "finds no path to the place 'OffTheFloor'"));
    ASSERT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == line[1]; }));
    reception->CheckIn(true);
    EXPECT_EQ(near.free->CurrentGuest(), line[1]);
    driver.RunSeconds(1.0);
    // Two check-ins at 10 each: the guest whose place cannot be reached has paid as well.
    EXPECT_EQ(DeskBills(), 20);
}

}  // namespace
}  // namespace hotel
