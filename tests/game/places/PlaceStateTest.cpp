#include <gtest/gtest.h>

#include <vector>

#include "engine/events/Log.h"
#include "engine/math/Random.h"
#include "game/places/ActionState.h"
#include "game/places/IActionPlace.h"
#include "game/places/IPlaceRequest.h"
#include "game/places/ITutorial.h"
#include "game/places/InteractableState.h"
#include "game/places/RepairState.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel {
namespace {

// A request that opens when asked and closes when the test says so, served or not.
struct StandInRequest : engine::Behaviour, IPlaceRequest {
    bool requested = false;
    // Set to false, this stands for a request whose place is not available yet.
    bool allowed = true;
    int made = 0;

    RequestStatus status = RequestStatus::Requesting;

    bool IsRequested() const override { return requested; }
    RequestStatus Status() const override { return status; }
    bool CanRequest() override { return allowed; }
    void MakeRequest() override {
        ++made;
        requested = true;
    }
    engine::GameObject& RequestObject() override { return gameObject(); }

    // The flag and status change before the events fire, so a listener already sees a closed
    // request. End comes first in either case; Done follows only if the request was served.
    void Close(bool served) {
        requested = false;
        status = served ? RequestStatus::Done : RequestStatus::Canceled;
        End.Invoke(nullptr);
        if (served) Done.Invoke(nullptr);
    }
};

struct StandInTutorial : ITutorial {
    bool running = false;
    bool IsRunning() const override { return running; }
};

// The tests reserve with a null guest, so both methods should stay uncalled; the counter makes a
// call visible.
struct CountingActionPlace : IActionPlace {
    int calls = 0;
    void PlaceGuest(Guest&) override { ++calls; }
    void RemoveGuest(Guest&) override { ++calls; }
};

// A room's chain: free -> in use -> cleaning -> free, with two guest requests and one cleaning request.
struct PlaceStateTest : testing::CharacterScene {
    StandInTutorial tutorial;
    CountingActionPlace actionPlace;
    InteractableState* free = nullptr;
    ActionState* action = nullptr;
    RepairState* repair = nullptr;
    StandInRequest* towel = nullptr;
    StandInRequest* water = nullptr;
    StandInRequest* cleaning = nullptr;
    int shown = 0;
    int hidden = 0;

    PlaceStateTest() {
        // Lives until the constructor ends, so the states are fully wired before they become
        // active.
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* room = engine.CreateGameObject("Room");
        towel = engine.CreateGameObject("TowelRequest")->AddComponent<StandInRequest>();
        water = engine.CreateGameObject("WaterRequest")->AddComponent<StandInRequest>();
        cleaning = engine.CreateGameObject("Cleaning")->AddComponent<StandInRequest>();
        // Starts switched off; the cleaning state turns the object on when it begins and off again
        // when it is done.
        cleaning->gameObject().SetActive(false);
        free = room->AddComponent<InteractableState>();
        action = room->AddComponent<ActionState>();
        repair = room->AddComponent<RepairState>();
        free->NextState = action;
        action->NextState = repair;
        repair->NextState = free;
        action->_interactableTime = 3.0f;
        action->_interactableState = free;
        action->_actionPlace = &actionPlace;
        action->_requests = {towel, water};
        action->_timeToTryRequest = 0.5f;
        // A chance of 1 lets every draw pass, so requests come at predictable times unless a test
        // changes it.
        action->_requestChance = 1.0f;
        action->SetTutorial(&tutorial);
        repair->_repairRequest = cleaning;
        action->ShowView.Add([this] { ++shown; });
        action->HideView.Add([this] { ++hidden; });
    }

    // The reception's reservation and the guest's arrival, as far as the chain sees them.
    void StartStay() {
        // After a cleaning the chain is already back at the free state, so entering is needed only
        // for the first stay.
        if (!free->IsCurrent()) free->EnterPhase();
        free->Reserve(nullptr);
        free->ExitPhase();
    }
    int made() const { return towel->made + water->made; }
    // Returns null when neither guest request is open. Towel is checked first, but at most one
    // should be open at a time.
    StandInRequest* open() const { return towel->requested ? towel : water->requested ? water : nullptr; }
};

TEST_F(PlaceStateTest, StayEndsAfterItsTimeThenTheRoomWaitsForCleaning) {
    // Without requests only the stay time decides when the state ends.
    action->_requests.clear();
    free->EnterPhase();
    EXPECT_TRUE(free->IsInteractable());
    free->Reserve(nullptr);
    // A reserved room is still the current state but takes no one else: TryEnter fails and the
    // chain does not move.
    EXPECT_FALSE(free->IsInteractable());
    EXPECT_FALSE(free->TryEnter(nullptr));
    EXPECT_TRUE(free->IsCurrent());

    free->ExitPhase();
    EXPECT_TRUE(action->IsStateActive());
    // 2.9 s and then 0.2 s more bracket the 3 s stay without depending on the exact frame.
    driver.RunSeconds(2.9);
    EXPECT_TRUE(action->IsCurrent());
    driver.RunSeconds(0.2);
    EXPECT_FALSE(action->IsCurrent());
    EXPECT_TRUE(repair->IsCurrent());
    EXPECT_TRUE(cleaning->gameObject().activeSelf());
    EXPECT_EQ(cleaning->made, 1);

    cleaning->Close(true);
    EXPECT_TRUE(free->IsCurrent());
    EXPECT_TRUE(free->IsInteractable());
    EXPECT_FALSE(cleaning->gameObject().activeSelf());
    EXPECT_EQ(actionPlace.calls, 0);
}

TEST_F(PlaceStateTest, PendingRequestPausesTheStayAndAtMostOneIsRaised) {
    StartStay();
    // Just past the first attempt at 0.5 s, which succeeds because the chance is 1.
    driver.RunSeconds(0.55);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(action->LastRequest(), open());
    EXPECT_EQ(hidden, 1);
    const float stayed = action->InteractTime();
    driver.RunSeconds(5);
    EXPECT_EQ(action->InteractTime(), stayed);
    EXPECT_TRUE(action->IsCurrent());

    open()->Close(true);
    // Shown once for the stay and once more when the request closes, which undoes the single hide.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(action->CurrentRequest(), nullptr);
    // Runs to 0.1 s before the end: with 0.5 s stayed, that is 2.4 s. The 5 s spent waiting on the
    // request must not count.
    driver.RunSeconds(3.0 - stayed - 0.1);
    EXPECT_TRUE(action->IsCurrent());
    driver.RunSeconds(0.2);
    EXPECT_TRUE(repair->IsCurrent());
    EXPECT_EQ(made(), 1);
}

TEST_F(PlaceStateTest, RunningTutorialPausesTheStay) {
    action->_requests.clear();
    tutorial.running = true;
    StartStay();
    driver.RunSeconds(5);
    // Five seconds would cover the whole stay if the tutorial did not hold the clock at zero.
    EXPECT_EQ(action->InteractTime(), 0.0f);
    tutorial.running = false;
    driver.RunSeconds(2.9);
    EXPECT_TRUE(action->IsCurrent());
    driver.RunSeconds(0.2);
    EXPECT_TRUE(repair->IsCurrent());
}

TEST_F(PlaceStateTest, RequestsWaitingForTheirPlaceAreNeverRaisedAndTheStayStillEnds) {
    towel->allowed = water->allowed = false;
    StartStay();
    // A request that may not be made must not pause the clock either, so the stay ends at its
    // usual time.
    driver.RunSeconds(3.1);
    EXPECT_EQ(made(), 0);
    EXPECT_TRUE(repair->IsCurrent());
}

TEST_F(PlaceStateTest, NothingIsRaisedInTheLastSecondOfAStay) {
    // Puts the automatic attempts out of reach, so requests come only from the TryRequest calls
    // below.
    action->_timeToTryRequest = 1000.0f;
    StartStay();
    driver.RunSeconds(1.9);
    EXPECT_TRUE(action->TryRequest());
    // An open request would stop the clock, so it has to be closed before the stay can reach its
    // last second.
    open()->Close(true);
    driver.RunSeconds(0.2);
    // At 1.9 s there were 1.1 s left and the request was raised; at 2.1 s only 0.9 s remain, so
    // the attempt is refused even at a chance of 1.
    EXPECT_FALSE(action->TryRequest());
    EXPECT_EQ(made(), 1);
}

struct ChanceCase {
    float chance;
};

struct RequestChanceTest : PlaceStateTest, ::testing::WithParamInterface<ChanceCase> {};

TEST_P(RequestChanceTest, EachAttemptDrawsZeroToHundredThenOneCandidate) {
    action->_timeToTryRequest = 1000.0f;
    action->_requestChance = GetParam().chance;
    // Long enough that the ban on requests in the last second cannot interfere.
    action->_interactableTime = 1000.0f;
    StartStay();
    // Seeded after the stay has begun, so draws made on the way there cannot shift the sequence.
    // The second generator then predicts each draw.
    engine.random().SetSeed(2024);
    engine::Random expected(2024);
    int raised = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        // The upper bound is exclusive, giving 0 to 100. Because the comparison is "at most", a
        // chance of 0 still passes on a draw of 0, while 0.5 passes on 0 to 50, which is 51 of 101
        // values.
        const int draw = expected.Range(0, 101);
        const bool passes = static_cast<float>(draw) <= GetParam().chance * 100.0f;
        // The second number is drawn only after a pass. Drawing it every time would put the two
        // generators out of step.
        StandInRequest* pick = passes ? (expected.Range(0, 2) == 0 ? towel : water) : nullptr;
        ASSERT_EQ(action->TryRequest(), passes) << "attempt " << attempt << " drew " << draw;
        if (!passes) continue;
        ++raised;
        ASSERT_EQ(action->LastRequest(), pick);
        // Closed unserved so that the next attempt finds no request pending.
        pick->Close(false);
    }
    EXPECT_EQ(made(), raised);
    if (GetParam().chance == 0.0f) {
        // One draw in 101 passes at a chance of 0, so about 3 of the 300 attempts are expected.
        EXPECT_LE(raised, 10);
    } else {
        EXPECT_GT(raised, 50);
    }
}

INSTANTIATE_TEST_SUITE_P(ActionState, RequestChanceTest,
                         ::testing::Values(ChanceCase{0.0f}, ChanceCase{0.5f}, ChanceCase{1.0f}));

TEST_F(PlaceStateTest, LeavingBeforeARequestStopsTheAttemptsOfThatStay) {
    action->_timeToTryRequest = 1.0f;
    action->_interactableTime = 10.0f;
    StartStay();
    driver.RunSeconds(0.5);
    action->ExitPhase();
    // Ends the cleaning, so the chain is back at free and the second stay can begin.
    cleaning->Close(true);
    StartStay();
    // 1.2 s after the first stay began, its attempt due at 1 s would have fired by now if leaving
    // had not cancelled it. The second stay's own attempt is still 0.3 s away.
    driver.RunSeconds(0.7);
    EXPECT_EQ(made(), 0);
    driver.RunSeconds(0.4);
    EXPECT_EQ(made(), 1);
    driver.RunSeconds(3);
    EXPECT_EQ(made(), 1);
}

TEST_F(PlaceStateTest, StayEndedWhileItsRequestIsOpenIgnoresTheRequestsLaterEnd) {
    StartStay();
    driver.RunSeconds(0.55);
    // Kept before leaving the state, so the same request can be closed once the stay is over.
    StandInRequest* request = open();
    ASSERT_NE(request, nullptr);
    action->ExitPhase();
    EXPECT_TRUE(repair->IsCurrent());
    const int shownBefore = shown;
    request->Close(true);
    // The late end must neither show the view again nor push the chain on, since the room is
    // already being cleaned.
    EXPECT_EQ(shown, shownBefore);
    EXPECT_TRUE(repair->IsCurrent());
}

TEST_F(PlaceStateTest, OnlyTheCurrentStateCanBeLeft) {
    free->EnterPhase();
    // Leaving a state that is not current must do nothing; otherwise the cleaning request would be
    // made while the room is free.
    action->ExitPhase();
    repair->ExitPhase();
    EXPECT_TRUE(free->IsCurrent());
    EXPECT_FALSE(repair->IsCurrent());
    EXPECT_EQ(cleaning->made, 0);
    EXPECT_EQ(hidden, 0);
}

TEST_F(PlaceStateTest, RepairWithoutRequestIsReportedAndSkipped) {
    engine::LogCapture log;
    repair->_repairRequest = nullptr;
    action->_requests.clear();
    StartStay();
    // Just past the 3 s stay: with nothing to wait for, the cleaning state passes straight on to
    // free, so the missing request costs a log entry and not a stuck room.
    driver.RunSeconds(3.1);
    EXPECT_TRUE(free->IsCurrent());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no repair request"));
}

}  // namespace
}  // namespace hotel
