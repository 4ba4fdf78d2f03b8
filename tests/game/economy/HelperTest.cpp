/*
 * Plays a cleaner and a receptionist through hiring, work and dismissal in a headless hotel scene.
 * The fixture wires storage, helpers, cleanings and the hire point on top of the inherited service
 * scene, so a test starts with the helpers placed but not employed. Hiring then goes either the
 * long way, with the worker entering the hire zone, the popup opening and the buy button being
 * invoked, or directly through Employ() where the purchase is not the subject. After that the
 * tests step the driver for a set time or until a condition holds, and read the outcome from
 * request states, helper positions, the balance and the desk bills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PauseManager.h"
#include "game/economy/HelperBuy.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/places/RepairState.h"
#include "game/ui/EmployView.h"
#include "game/ui/HelperBuyPopup.h"
#include "tests/game/guests/ServiceScene.h"

namespace hotel {
namespace {

// A cleaning-tool storage at (-8, 0, 0), three cleanings along x = 8, a cleaner idling at (-4, 0, 10)
// hired for 20 s at 30 through its hire zone at (-4, 0, 13) and popup; a receptionist idling at (3, 0, 2)
// who works at (1, 0, 1), trying a check-in every 2 s (the second loop 1 s later).
struct HelperTest : testing::ServiceScene {
    static constexpr engine::Vector3 ToolsAt{-8, 0, 0};
    static constexpr engine::Vector3 HireZoneAt{-4, 0, 13};
    static constexpr engine::Vector3 CleanerHome{-4, 0, 10};

    Storage* tools = nullptr;
    DispenserManager* dispensers = nullptr;
    RequestHelper* cleaner = nullptr;
    CheckInHelper* receptionist = nullptr;
    PauseManager* pause = nullptr;
    HelperBuy* hire = nullptr;
    HelperBuyPopup* popup = nullptr;
    InteractablePlayerZone* hireZone = nullptr;
    engine::GameObject* hireSign = nullptr;
    engine::Button* buy = nullptr;
    std::vector<ContinuousRequest*> cleanings;
    int toolsTaken = 0;

    HelperTest() {
        tools = MakeDispenser<Storage>("CleaningStorage", ToolsAt, tool);
        // Counts tools as they leave the storage, which lets the serving-order test tell how many
        // trips the cleaner made.
        tools->TookItem.Add([this] { ++toolsTaken; });
        {
            // The hold ends with this scope, after the dispenser list has been filled in.
            engine::Engine::ActivationHold hold(engine);
            dispensers = engine.CreateGameObject("Dispensers")->AddComponent<DispenserManager>();
            dispensers->_dispensers = {tools};
            pause = engine.CreateGameObject("Pause")->AddComponent<PauseManager>();
        }
        cleaner = MakeHelper<RequestHelper>("Cleaner", CleanerHome);
        cleaner->_dispenserManager = dispensers;
        cleaner->_duration = 20.0f;
        cleaner->_price = 30.0f;
        receptionist = MakeHelper<CheckInHelper>("Receptionist", {3, 0, 2});
        {
            engine::Engine::ActivationHold hold(engine);
            receptionist->_activePosition = &engine.CreateGameObject("BehindDesk")->transform();
            receptionist->_activePosition->SetPosition({1, 0, 1});
        }
        receptionist->_reception = reception;
        receptionist->_checkInDelay = 2.0f;
        receptionist->_startCheckInDelay = 1.0f;
        receptionist->_duration = 100.0f;
        reception->_helper = receptionist;
        // The z coordinates come out as -5, 0 and 5. The index is also the number in the object's
        // name and the one that Raise takes.
        for (int i = 0; i < 3; ++i)
            cleanings.push_back(MakeCleaning("Cleaning" + std::to_string(i), {8, 0, -5.0f + 5.0f * i}));
        // Has to come after the cleaner and the pause manager are made, because the popup and the
        // hire point are wired to both.
        MakeHirePoint();
        driver.Step();
    }

    void MakeHirePoint() {
        // Held for the whole method, so the zone, the popup and the hire point can refer to one
        // another and be injected before the hold is released.
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* point = engine.CreateGameObject("CleanerHire");
        hire = point->AddComponent<HelperBuy>();
        hireSign = engine.CreateGameObject("HireSign", &point->transform());
        engine::GameObject* zoneObject = engine.CreateGameObject("CleanerHireZone");
        zoneObject->transform().SetPosition(HireZoneAt);
        zoneObject->AddComponent<engine::BoxCollider>(engine::Vector3(2, 2, 2))->SetIsTrigger(true);
        hireZone = zoneObject->AddComponent<InteractablePlayerZone>();
        // Standing in the zone for half a second opens the popup, which is why the tests give it
        // up to 1 s.
        hireZone->_interactTime = 0.5f;
        hireZone->_interactableObject = point;
        engine::GameObject* popupObject = engine.CreateGameObject("CleanerPopup");
        popup = popupObject->AddComponent<HelperBuyPopup>();
        popup->_model = engine.CreateGameObject("Panel", &popupObject->transform());
        // The panel starts closed; PopupOpen reads this same active flag.
        popup->_model->SetActive(false);
        popup->_objectToBuy = &cleaner->gameObject();
        popup->_playerZone = hireZone;
        popup->PauseManager = pause;
        buy = popup->_model->AddComponent<engine::Button>();
        popup->_buyButton = buy;
        popup->_priceText =
            engine.CreateGameObject("Price", &popup->_model->transform())->AddComponent<engine::Text>();
        popup->_durationText =
            engine.CreateGameObject("Duration", &popup->_model->transform())->AddComponent<engine::Text>();
        hire->_helper = cleaner;
        hire->_employPopup = popup;
        hire->_interactablePlayerZone = {hireZone};
        hire->_hideOnEmploy = {hireSign};
        // These objects are made by the engine and not by the container, so they are injected by
        // hand once their fields are set.
        container->InjectGameObject(*point);
        container->InjectGameObject(*zoneObject);
        container->InjectGameObject(*popupObject);
    }

    bool PopupOpen() const { return popup->_model->activeSelf(); }
    float Away(const Helper& helper, engine::Vector3 from) const {
        return engine::Vector3::Distance(helper.transform().position(), from);
    }
    void Raise(std::initializer_list<int> order) {
        // Requests are made in the order of the list, which is what the serving order is compared
        // with. The indexes are not checked and must lie between 0 and 2.
        for (int i : order) cleanings[static_cast<size_t>(i)]->MakeRequest();
    }
    // The cleanings in the order their tools were handed over.
    std::vector<int> ServedOrder(double seconds) {
        std::vector<int> order;
        WalkUntil(
            [&] {
                for (int i = 0; i < 3; ++i)
                    if (cleanings[static_cast<size_t>(i)]->IsWorking() &&
                        std::find(order.begin(), order.end(), i) == order.end())
                        order.push_back(i);
                return order.size() == 3;
            },
            seconds);
        return order;
    }
};

TEST_F(HelperTest, HiringTakesThePriceDisablesTheHireZoneUntilTheDismissalAndCanBeRepeated) {
    // Enough for both hirings: 100 - 30 leaves 70, and 70 - 30 leaves 40.
    balance->Earn(100.0f);
    WorkerTo(HireZoneAt + engine::Vector3(0, 0.1f, 0));
    ASSERT_TRUE(WalkUntil([&] { return PopupOpen(); }, 1.0));
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the popup pauses the game";
    EXPECT_EQ(popup->_priceText->text(), "30");
    EXPECT_TRUE(buy->interactable());

    buy->onClick.Invoke();
    driver.Step();
    EXPECT_EQ(balance->Amount(), 70.0f);
    EXPECT_TRUE(cleaner->IsEmployed());
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(hireZone->gameObject().activeSelf());
    EXPECT_FALSE(hireSign->activeSelf());

    // 19.8 s of the 20 s hire leave about 0.2 s; the tolerance takes up the frames around it. The
    // next 0.3 s bring the total to 20.1 s, just past the end.
    driver.RunSeconds(19.8);
    EXPECT_TRUE(cleaner->IsEmployed());
    EXPECT_NEAR(cleaner->RemainingTime(), 0.2f, 0.05f);
    driver.RunSeconds(0.3);
    EXPECT_FALSE(cleaner->IsEmployed());
    EXPECT_TRUE(hireZone->gameObject().activeSelf());
    EXPECT_TRUE(hireSign->activeSelf());

    // The worker steps out for two frames first, so that the second hiring begins with a new entry
    // into the zone.
    WorkerTo(WorkerAway);
    driver.Step(2);
    WorkerTo(HireZoneAt + engine::Vector3(0, 0.1f, 0));
    ASSERT_TRUE(WalkUntil([&] { return PopupOpen(); }, 1.0));
    buy->onClick.Invoke();
    driver.Step();
    EXPECT_EQ(balance->Amount(), 40.0f) << "the full price again";
    EXPECT_TRUE(cleaner->IsEmployed());
    // The second hire runs for its own full 20 s, with nothing carried over from the first.
    EXPECT_NEAR(cleaner->RemainingTime(), 20.0f, 0.05f);
}

TEST_F(HelperTest, ClosingTheHirePopupWithoutMoneyLeavesTheHelperIdleUntilTheWorkerComesBack) {
    // 10 is below the price of 30, so the popup opens but its button stays disabled.
    balance->Earn(10.0f);
    WorkerTo(HireZoneAt + engine::Vector3(0, 0.1f, 0));
    ASSERT_TRUE(WalkUntil([&] { return PopupOpen(); }, 1.0));
    EXPECT_FALSE(buy->interactable());
    popup->Hide();
    // Four times the zone's 0.5 s, so a popup that reopened for a worker who merely stayed would
    // show up here.
    driver.RunSeconds(2.0);
    EXPECT_FALSE(PopupOpen()) << "not again while the worker stays";
    EXPECT_FALSE(cleaner->IsEmployed());
    EXPECT_EQ(balance->Amount(), 10.0f);
    WorkerTo(WorkerAway);
    driver.Step(2);
    WorkerTo(HireZoneAt + engine::Vector3(0, 0.1f, 0));
    EXPECT_TRUE(WalkUntil([&] { return PopupOpen(); }, 1.0));
}

TEST_F(HelperTest, AHiredReceptionistChecksTheWaitingGuestInWhileTheDeskZoneIdles) {
    engine::LogCapture quiet;
    // The only place. The first guest keeps it to the end of the test, so the second one finds
    // none free.
    MakePlace("Room1", {10, 0, 10}, nullptr, 1000.0f);
    Guest* first = Spawn();
    first->MakeEndlessPatience();
    ASSERT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == first; }));
    receptionist->Employ();
    WorkerTo(DeskZoneAt + engine::Vector3(0, 0.1f, 0));
    // Still short of the receptionist's 2 s check-in delay. A guest gone by now would have been
    // checked in by the desk zone where the worker stands.
    driver.RunSeconds(1.5);
    EXPECT_EQ(reception->GuestToCheckIn(), first) << "the worker's desk zone does nothing";
    EXPECT_EQ(deskZone->Progress(), 0.0f);
    EXPECT_FALSE(highlight->activeSelf());
    // Brings the time since hiring to 2.1 s, just past the first attempt at 2 s.
    driver.RunSeconds(0.6);
    EXPECT_NE(reception->GuestToCheckIn(), first) << "checked in at the helper's first attempt";
    driver.RunSeconds(0.5);
    EXPECT_EQ(DeskBills(), 10);
    EXPECT_LT(Away(*receptionist, {1, 0, 1}), 0.5f) << "it works behind the desk";

    Guest* second = Spawn();
    second->MakeEndlessPatience();
    ASSERT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == second; }));
    // Spans several 2 s check-in delays, so repeated failed attempts must neither move the guest
    // nor bring up the message.
    driver.RunSeconds(6.0);
    EXPECT_EQ(reception->GuestToCheckIn(), second) << "no free place";
    EXPECT_FALSE(messages->_model->activeSelf()) << "and no message";
}

TEST_F(HelperTest, AHiredCleanerServesTheCleaningsInTheOrderRaisedFetchingToolsAsNeeded) {
    // The waits below may add up to 30 + 4 + 10 = 44 s, more than the fixture's 20 s hire would
    // last.
    cleaner->_duration = 100.0f;
    // The order matches neither the indexes nor the distances: from the storage, cleaning 1 is the
    // nearest at 16 units, against about 16.8 for the other two. Only serving by time of request
    // passes.
    Raise({2, 0, 1});
    driver.Step();
    EXPECT_EQ(cleaner->KnownRequests(), 3) << "recorded while idle";
    EXPECT_EQ(cleaner->CurrentDirection(), RequestHelper::Direction::Afk);

    cleaner->Employ();
    // Read without a step in between: Employ itself picks the first request and sends the cleaner
    // for a tool.
    EXPECT_EQ(cleaner->CurrentDirection(), RequestHelper::Direction::MovingToItem);
    std::vector<int> order;
    // -1 stands for not sampled yet, so a cleaning that is never reached fails the comparison with
    // 2.
    int toolsBeforeSecond = -1;
    int toolsBeforeThird = -1;
    WalkUntil(
        [&] {
            // A cleaning stays in its working state over many frames, so the search through the
            // order keeps it from being entered twice. The tool count is sampled in the frame a
            // cleaning starts: 2 at the first, still 2 at the second, and 4 after the further trip
            // for the third.
            for (int i : {2, 0, 1})
                if (cleanings[static_cast<size_t>(i)]->IsWorking() &&
                    std::find(order.begin(), order.end(), i) == order.end()) {
                    order.push_back(i);
                    if (order.size() == 1) toolsBeforeSecond = toolsTaken;
                    if (order.size() == 2) toolsBeforeThird = toolsTaken;
                }
            return order.size() == 3;
        },
        30.0);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(toolsBeforeSecond, 2) << "one trip fills both hands";
    EXPECT_EQ(toolsBeforeThird, 2) << "the spare tool goes straight to the next cleaning";
    EXPECT_EQ(toolsTaken, 4);
    // The loop above ends when the last cleaning starts, so its completion has to be awaited
    // before the states are read.
    EXPECT_TRUE(WalkUntil([&] { return !cleanings[1]->IsRequested(); }, 4.0));
    for (ContinuousRequest* cleaning : cleanings) EXPECT_EQ(cleaning->Status(), RequestStatus::Done);
    EXPECT_TRUE(WalkUntil([&] { return Away(*cleaner, CleanerHome) < 0.2f; }, 10.0)) << "back home when done";
    EXPECT_EQ(cleaner->KnownRequests(), 0);
}

TEST_F(HelperTest, ACleanerMovesOnWhenTheWorkerServedItsCleaningFirst) {
    Raise({0, 2});
    cleaner->Employ();
    GiveWorker(tool);
    // The worker is put right beside cleaning 0, while the cleaner still has to go from its home
    // to the storage and across to x = 8. That makes the worker the first to serve it.
    WorkerTo(engine::Vector3(8, 0.1f, -5));
    ASSERT_TRUE(WalkUntil([&] { return cleanings[0]->IsWorking(); }, 1.0));
    EXPECT_EQ(cleaner->CurrentRequest(), cleanings[0]) << "still on its way";
    WorkerTo(WorkerAway);
    // The cleaner learns that its target is done and turns to the next recorded request, without
    // being hired again.
    EXPECT_TRUE(WalkUntil([&] { return cleaner->CurrentRequest() == cleanings[2]; }, 4.0));
    EXPECT_TRUE(WalkUntil([&] { return cleanings[2]->IsWorking(); }, 10.0));
    EXPECT_TRUE(WalkUntil([&] { return !cleanings[2]->IsRequested(); }, 4.0));
    EXPECT_EQ(cleanings[0]->Status(), RequestStatus::Done);
    EXPECT_EQ(cleanings[2]->Status(), RequestStatus::Done);
}

TEST_F(HelperTest, ADismissalMidTaskDropsTheToolsSendsTheCleanerHomeAndLeavesTheCleaningOpen) {
    // Long enough to reach the storage and fill both hands, too short to get to the cleaning at x
    // = 8 as well.
    cleaner->_duration = 3.0f;
    Raise({2});
    cleaner->Employ();
    ASSERT_TRUE(WalkUntil([&] { return Carried(*cleaner) == 2; }, 3.0));
    EXPECT_TRUE(WalkUntil([&] { return !cleaner->IsEmployed(); }, 3.0));
    EXPECT_EQ(Carried(*cleaner), 0);
    EXPECT_EQ(cleaner->CurrentDirection(), RequestHelper::Direction::Afk);
    EXPECT_TRUE(WalkUntil([&] { return Away(*cleaner, CleanerHome) < 0.2f; }, 10.0));
    // The dismissal ends the hire, not the request, so both the worker and a later hire can still
    // serve it.
    EXPECT_TRUE(cleanings[2]->IsRequested());
    EXPECT_TRUE(cleanings[2]->IsInteractable()) << "open for the worker";

    cleaner->_duration = 30.0f;
    // Nothing is raised again here: the cleaner resumes the request that was left open.
    cleaner->Employ();
    EXPECT_TRUE(WalkUntil([&] { return cleanings[2]->IsWorking(); }, 15.0))
        << "rehired, it takes it up again";
}

TEST_F(HelperTest, ACleaningWithoutADispenserOrAHelperWithoutARouteIsReportedAndWorkGoesOn) {
    engine::LogCapture log;
    // The manager's only dispenser is the tool storage, so no place hands out what this request
    // now needs.
    cleanings[0]->_requiredItem = &towel;
    Raise({0, 1});
    cleaner->Employ();
    // The error is logged during Employ itself, as no frame has run since.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "no dispenser hands out 'TowelItem' for request 'Cleaning0'"));
    // Cleaning 0 was raised first, yet being unservable it must not block the one behind it.
    EXPECT_TRUE(WalkUntil([&] { return cleanings[1]->IsWorking(); }, 15.0));
    EXPECT_TRUE(cleanings[0]->IsRequested()) << "left to the worker";

    // Moved to a spot the receptionist cannot walk to, before Employ looks for the route.
    receptionist->_activePosition->SetPosition({100, 0, 100});
    MakePlace("Room1", {10, 0, 10});
    receptionist->Employ();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Helper 'Receptionist' has no route to its place behind the desk"));
    Guest* guest = Spawn();
    guest->MakeEndlessPatience();
    ASSERT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == guest; }));
    // Attempts are 2 s apart, so 3 s leave room for one even if the guest arrives just after the
    // last.
    EXPECT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() != guest; }, 3.0)) << "it still checks in";
}

TEST_F(HelperTest, AStayRaisesATowelRequestAndAfterItTheHiredCleanerFreesThePlace) {
    engine::LogCapture quiet;
    LimitedInTimeRequest* wish = MakeTimed("TowelRequest", {8, 0, 10}, towel, towelReward, deskMoney);
    ContinuousRequest* cleaning = cleanings[1];
    // The cleaning stays switched off until the repair state needs it, and is expected to be off
    // again once the place is free.
    cleaning->gameObject().SetActive(false);
    PlaceParts parts = MakePlace("Room1", {10, 0, 10}, nullptr, 6.0f);
    parts.action->_requests = {wish};
    // A chance of 1 makes the towel wish certain, so the test does not depend on luck.
    parts.action->_requestChance = 1.0f;
    parts.action->_timeToTryRequest = 0.5f;
    RepairState* repair = parts.place->gameObject().AddComponent<RepairState>();
    repair->_repairRequest = cleaning;
    // Chains the states of the place: after the stay comes the repair, and the finished repair
    // leads back to free.
    parts.action->NextState = repair;
    repair->NextState = parts.free;
    cleaner->_duration = 100.0f;
    cleaner->Employ();

    Guest* guest = Spawn();
    guest->MakeEndlessPatience();
    ASSERT_TRUE(WalkUntil([&] { return reception->GuestToCheckIn() == guest; }));
    reception->CheckIn(false);
    ASSERT_TRUE(WalkUntil([&] { return wish->IsRequested(); }, 20.0));
    GiveWorker(towel);
    WorkerTo({8, 0.1f, 10});
    ASSERT_TRUE(WalkUntil([&] { return !wish->IsRequested(); }, 2.0));
    EXPECT_EQ(wish->Status(), RequestStatus::Done);
    WorkerTo(WorkerAway);
    ASSERT_TRUE(WalkUntil([&] { return repair->IsCurrent(); }, 10.0));
    // The test never raises this cleaning itself; entering the repair state does.
    EXPECT_TRUE(cleaning->IsRequested());
    EXPECT_TRUE(WalkUntil([&] { return parts.free->IsCurrent(); }, 20.0)) << "cleaned by the cleaner";
    EXPECT_FALSE(cleaning->gameObject().activeSelf());
    // 10 bills come from the check-in, as in the receptionist test; the wish was made with
    // deskMoney, so its reward lands on the same pile.
    EXPECT_EQ(DeskBills(), 10 + 20);
}

TEST_F(HelperTest, AHiredHelperCheersStandsStillForAMomentAndShowsItsTimeLeft) {
    // The burst needs no content, since the test only counts it as a child of the cleaner.
    const engine::Template& burst = engine.templates().Register("HireBurst", [](engine::GameObject&) {});
    EmployView* view = nullptr;
    {
        engine::Engine::ActivationHold hold(engine);
        view = engine.CreateGameObject("HireEffect", &cleaner->transform())->AddComponent<EmployView>();
        view->_helper = cleaner;
        view->_animator = view->gameObject().AddComponent<engine::Animator>();
        view->_particleTemplate = &burst;
        view->_particleShowDuration = 1.0f;
        // Shorter than the 1 s burst, so the cleaner is already walking while the burst still
        // shows.
        view->_startMoveDelay = 0.5f;
        view->_particlePoint = &cleaner->transform();
        view->_employEmotionTrigger = "Cheer";
        view->_remainingLabel = engine.CreateGameObject("TimeLeft", &cleaner->transform());
        view->_remainingText = view->_remainingLabel->AddComponent<engine::Text>();
        container->InjectGameObject(view->gameObject());
    }
    // Gives the cleaner somewhere to go; without a request it would stay at home and the walking
    // check would fail.
    Raise({0});
    driver.Step();
    EXPECT_FALSE(view->_remainingLabel->activeSelf());
    cleaner->Employ();
    EXPECT_TRUE(view->_animator->IsTriggerSet("Cheer"));
    EXPECT_EQ(cleaner->transform().childCount(), 4) << "stack point, effect, label and the burst";
    const engine::Vector3 start = cleaner->transform().position();
    driver.RunSeconds(0.4);
    EXPECT_LT(Away(*cleaner, start), 0.01f) << "frozen";
    EXPECT_TRUE(view->_remainingLabel->activeSelf());
    // About 19.6 s are left at this point, and the label shows them in whole seconds.
    EXPECT_EQ(view->_remainingText->text(), "20s");
    // At 1.1 s after hiring the freeze has been over for 0.6 s and the burst has just passed its 1
    // s.
    driver.RunSeconds(0.7);
    EXPECT_GT(Away(*cleaner, start), 0.5f) << "walking to its work";
    EXPECT_EQ(cleaner->transform().childCount(), 3) << "the burst is gone";
}

}  // namespace
}  // namespace hotel
