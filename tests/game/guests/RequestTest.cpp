/*
 * Follows service requests from MakeRequest to their end, whether by hand-over, by running out of
 * time or by a direct Cancel or Complete, and checks the status, signals, pay, hints and views
 * that go with it. The fixture counts the signals sent over the shared hub, so a test can set them
 * against the request's own End and Done events. A timed request loses progress while nobody
 * stands in its zone; a cleaning has no limit and finishes a working time after the hand-over.
 * Tests step the driver once between building a request and opening it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CircleLoader.h"
#include "game/ui/RequestHint.h"
#include "game/ui/RequestRewardView.h"
#include "game/ui/RequestView.h"
#include "game/ui/RequestsReceiver.h"
#include "tests/game/guests/ServiceScene.h"

namespace hotel {
namespace {

// Requests at the corridor spots below, the worker away from them; an on-screen hint receiver whose hint
// template ("RequestHint") has an icon, a count label and a loader.
struct RequestTest : testing::ServiceScene {
    static constexpr engine::Vector3 SpotA{8, 0, -5};
    static constexpr engine::Vector3 SpotB{8, 0, 0};
    static constexpr engine::Vector3 SpotC{8, 0, 5};

    RequestsReceiver* receiver = nullptr;
    // These four are raised by the hub handlers in the constructor. A timed request and a cleaning
    // have separate signals for opening, while endSignals rises for a cancelled request as well as
    // for a completed one.
    int newTimed = 0;
    int newCleanings = 0;
    int completedWork = 0;
    int endSignals = 0;

    RequestTest() {
        const engine::Template& hint =
            engine.templates().Register("RequestHint", [](engine::GameObject& root) {
                engine::Engine& e = root.engine();
                auto* h = root.AddComponent<RequestHint>();
                h->_icon = e.CreateGameObject("Icon", &root.transform())->AddComponent<engine::Image>();
                h->_countText = e.CreateGameObject("Count", &root.transform())->AddComponent<engine::Text>();
                engine::GameObject* ring = e.CreateGameObject("Ring", &root.transform());
                h->_loader = ring->AddComponent<CircleLoader>();
                h->_loader->_image = ring->AddComponent<engine::Image>();
                h->_loader->_valueOutside = true;
            });
        {
            // The hold spans the field setup and the injection, so the receiver does not become
            // active with only part of what it needs.
            engine::Engine::ActivationHold hold(engine);
            engine::GameObject* ui = engine.CreateGameObject("Hints");
            receiver = ui->AddComponent<RequestsReceiver>();
            receiver->_requestHintTemplate = &hint;
            receiver->_requestHintParent = &ui->transform();
            container->InjectGameObject(*ui);
        }
        hub->Get<Signals::NewLimitedInTimeRequest>().On([this](LimitedInTimeRequest*) { ++newTimed; });
        hub->Get<Signals::NewCleaningRequest>().On([this](Request*) { ++newCleanings; });
        hub->Get<Signals::RequestCompetedSignal>().On([this](Request*) { ++completedWork; });
        hub->Get<Signals::EndRequest>().On([this](Request*) { ++endSignals; });
        driver.Step();
    }

    // A hint may have no item, so that is tested before its id is read. Null means that no hint
    // shows this kind, and callers check for it before using the result.
    RequestHint* HintOf(std::string_view kind) const {
        for (RequestHint* hint : receiver->Hints())
            if (hint->Item() && hint->Item()->ItemId() == kind) return hint;
        return nullptr;
    }
    static std::string CountText(const RequestHint* hint) { return hint->_countText->text(); }
    // The worker, holding `item`, steps into the request's zone and stays until the item is handed over.
    bool HandOver(Request& request, const engine::Template& item) {
        // The item must be in hand before the worker steps into the zone. Success is read from
        // IsInteractable, which turns false at the hand-over; IsRequested stays true until the
        // delay or working time is over, so callers wait for that themselves.
        GiveWorker(item);
        WorkerTo(request.transform().position() + engine::Vector3(0, 0.1f, 0));
        return WalkUntil([&] { return !request.IsInteractable(); }, 2.0);
    }
};

TEST_F(RequestTest, ATimedRequestsClockStandsStillWhileSomeoneStandsInItsZoneThenRunsOutAsCancelled) {
    LimitedInTimeRequest* request = MakeTimed("TowelRequest", SpotA, towel, towelReward, deskMoney);
    int ends = 0;
    request->End.Add([&](Request*) { ++ends; });
    driver.Step();
    EXPECT_FALSE(request->_interactableCharacterZone->gameObject().activeSelf()) << "closed, its zone is off";

    request->MakeRequest();
    EXPECT_TRUE(request->IsRequested());
    EXPECT_TRUE(request->_interactableCharacterZone->gameObject().activeSelf());
    EXPECT_EQ(newTimed, 1);
    // Four seconds of a 10 s limit leave 0.6.
    driver.RunSeconds(4.0);
    EXPECT_NEAR(request->Progress(), 0.6f, 0.01f);

    WorkerTo(SpotA + engine::Vector3(0, 0.1f, 0));
    // Half the limit passes here. A running clock would be down to 0.1 instead of 0.6.
    driver.RunSeconds(5.0);
    EXPECT_NEAR(request->Progress(), 0.6f, 0.01f) << "the worker in the zone holds the clock";

    WorkerTo(WorkerAway);
    // The clock goes on from 0.6 and does not start over: 3 s more leave 0.3.
    driver.RunSeconds(3.0);
    EXPECT_NEAR(request->Progress(), 0.3f, 0.01f);
    EXPECT_TRUE(request->IsRequested());
    EXPECT_EQ(ends, 0);
    // The last 0.3 is worth 3 s, and the extra 0.1 s carries the clock past zero.
    driver.RunSeconds(3.1);
    EXPECT_FALSE(request->IsRequested());
    EXPECT_EQ(request->Status(), RequestStatus::Canceled);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endSignals, 1);
    EXPECT_FALSE(request->_interactableCharacterZone->gameObject().activeSelf());
    // Leaves time for bills to reach the desk, so a count of zero is not just an early look.
    driver.RunSeconds(1.0);
    EXPECT_EQ(DeskBills(), 0) << "a missed request pays nothing";
}

TEST_F(RequestTest, DuringTheTutorialARequestHasNoLimitNoSignalAndNoHintButCanBeServed) {
    // Set before the request is made and opened, so it applies for the request's whole life.
    tutorial.running = true;
    LimitedInTimeRequest* request = MakeTimed("TowelRequest", SpotA, towel, towelReward, deskMoney);
    driver.Step();
    request->MakeRequest();
    // Three times the usual 10 s limit.
    driver.RunSeconds(30.0);
    EXPECT_TRUE(request->IsRequested());
    EXPECT_EQ(newTimed, 0);
    EXPECT_TRUE(receiver->Hints().empty());

    ASSERT_TRUE(HandOver(*request, towel));
    // Only the limit, the signal and the hint are left out: the hand-over still leads to the
    // normal ending, with status Done.
    EXPECT_TRUE(WalkUntil([&] { return !request->IsRequested(); }, 1.0));
    EXPECT_EQ(request->Status(), RequestStatus::Done);
}

TEST_F(RequestTest, AHandedOverTowelPaysItsRewardAfterTheDelayAndTheHintCountDropsThen) {
    LimitedInTimeRequest* request = MakeTimed("TowelRequest", SpotA, towel, towelReward, deskMoney);
    int done = 0;
    request->Done.Add([&](Request*) { ++done; });
    driver.Step();
    request->MakeRequest();
    driver.Step();
    RequestHint* hint = HintOf(ItemsId::Towel);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(CountText(hint), "1");
    EXPECT_EQ(hint->_icon->sprite(), std::string(ItemsId::Towel) + "Icon");

    ASSERT_TRUE(HandOver(*request, towel));
    EXPECT_EQ(Carried(*player), 0) << "the towel left the hands";
    EXPECT_TRUE(request->IsRequested());
    // The two waits bracket the delay after the hand-over: at 0.4 s nothing has been completed or
    // paid, and at 0.55 s the request is done and its hint is gone.
    driver.RunSeconds(0.4);
    EXPECT_EQ(hint->Count(), 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(DeskBills(), 0);
    driver.RunSeconds(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(request->Status(), RequestStatus::Done);
    EXPECT_EQ(hint->Count(), 0);
    EXPECT_FALSE(hint->gameObject().activeSelf());
    // The reward is released on completion, but the bills need a moment to arrive in the desk's
    // pile.
    driver.RunSeconds(1.0);
    EXPECT_EQ(DeskBills(), 20) << "the towel reward in 1-unit bills";

    request->MakeRequest();
    EXPECT_EQ(request->Status(), RequestStatus::Done) << "kept until the next ending";
    EXPECT_EQ(newTimed, 2);
    // Status records the last ending. Reopening leaves it at Done, and this cancel is what
    // overwrites it.
    request->Cancel(true);
    EXPECT_EQ(request->Status(), RequestStatus::Canceled);
}

TEST_F(RequestTest, AnItemHandedOverJustBeforeTheLimitStillCompletesAndPays) {
    LimitedInTimeRequest* request = MakeTimed("TowelRequest", SpotA, towel, towelReward, deskMoney);
    // Long enough to push the completion past the limit: an item handed over after 9 s completes
    // after 11 s at the earliest, while the limit is 10 s.
    request->_delayBeforeComplete = 2.0f;
    driver.Step();
    request->MakeRequest();
    driver.RunSeconds(9.0);
    ASSERT_TRUE(HandOver(*request, towel));
    // With the worker out of the zone, nobody's presence holds the clock. If the request still
    // ends as Done, the hand-over itself has stopped the limit.
    WorkerTo(WorkerAway);
    EXPECT_TRUE(WalkUntil([&] { return !request->IsRequested(); }, 3.0));
    EXPECT_EQ(request->Status(), RequestStatus::Done);
    // One signal in all, so the limit did not add a cancelled ending of its own.
    EXPECT_EQ(endSignals, 1);
}

TEST_F(RequestTest, OpenRequestsShareOneHintPerItemKindAndItsRingFollowsTheMostTimeLeft) {
    auto* towelA = MakeTimed("TowelA", SpotA, towel, towelReward);
    auto* towelB = MakeTimed("TowelB", SpotB, towel, towelReward);
    auto* drink = MakeTimed("Water", SpotC, water, waterReward);
    driver.Step();
    towelA->MakeRequest();
    // This head start tells the two towels apart. At the check TowelA has been open for 3 s and
    // has 0.7 left, TowelB for 1 s with 0.9 left, and the shared ring must show the larger.
    driver.RunSeconds(2.0);
    towelB->MakeRequest();
    drink->MakeRequest();
    driver.RunSeconds(1.0);

    ASSERT_EQ(receiver->Hints().size(), 2u);
    RequestHint* towels = HintOf(ItemsId::Towel);
    RequestHint* waters = HintOf(ItemsId::Water);
    ASSERT_NE(towels, nullptr);
    ASSERT_NE(waters, nullptr);
    EXPECT_EQ(CountText(towels), "2");
    EXPECT_EQ(CountText(waters), "1");
    EXPECT_NEAR(towels->ShownProgress(), 0.9f, 0.01f) << "the later towel has more time left";
    EXPECT_NEAR(towels->_loader->_image->fillAmount(), 0.9f, 0.01f);

    towelB->Cancel(true);
    driver.Step();
    EXPECT_EQ(CountText(towels), "1");
    // With TowelB gone the ring falls back to the request that remains, so the shown value can
    // drop suddenly when one is cancelled.
    EXPECT_NEAR(towels->ShownProgress(), towelA->Progress(), 0.001f);
    // No step follows, so the hint must hide within the cancel itself.
    towelA->Cancel(true);
    EXPECT_FALSE(towels->gameObject().activeSelf());

    // The towel hint was hidden and not removed, so the list still holds two and the same object
    // comes back with its count at 1.
    towelB->MakeRequest();
    driver.Step();
    EXPECT_EQ(receiver->Hints().size(), 2u) << "an empty hint is reused for its kind";
    EXPECT_TRUE(towels->gameObject().activeSelf());
    EXPECT_EQ(CountText(towels), "1");
}

TEST_F(RequestTest, ACleaningCompletesItsWorkingTimeAfterTheHandOverEvenWithNobodyThere) {
    ContinuousRequest* cleaning = MakeCleaning("Cleaning", SpotC);
    float lastProgress = -1.0f;
    int progressAtSignal = 0;
    cleaning->ProgressChanged.Add([&](float p) { lastProgress = p; });
    // Copies the count of work-done signals at the moment Done fires. A 1 means the signal had
    // already gone out; a 0 would mean it came later.
    cleaning->Done.Add([&](Request*) { progressAtSignal = completedWork; });
    driver.Step();
    cleaning->MakeRequest();
    EXPECT_EQ(newCleanings, 1);
    EXPECT_EQ(newTimed, 0);
    // Twice the limit of a timed request.
    driver.RunSeconds(20.0);
    EXPECT_TRUE(cleaning->IsRequested()) << "no time limit";

    ASSERT_TRUE(HandOver(*cleaning, tool));
    WorkerTo(WorkerAway);
    // Just short of the 3 s working time. Progress counts up here, to 2.9 / 3 or about 0.97,
    // whereas a timed request's progress counts down.
    driver.RunSeconds(2.9);
    EXPECT_TRUE(cleaning->IsRequested());
    EXPECT_NEAR(lastProgress, 2.9f / 3.0f, 0.02f);
    EXPECT_TRUE(WalkUntil([&] { return !cleaning->IsRequested(); }, 0.2));
    EXPECT_EQ(cleaning->Status(), RequestStatus::Done);
    EXPECT_EQ(progressAtSignal, 1) << "the work-done signal comes before Done";
    // The last value reported is an exact zero, so the progress is reset on completion and does
    // not stay near 1.
    EXPECT_EQ(lastProgress, 0.0f);
    EXPECT_EQ(endSignals, 1);
}

TEST_F(RequestTest, ARequestViewShowsWhileOneOfItsRequestsIsOpen) {
    ContinuousRequest* cleaning = MakeCleaning("Cleaning", SpotC);
    RequestView* view = nullptr;
    int starts = 0;
    int ends = 0;
    {
        // Keeps the view from waking before its model, its requests and both event handlers are
        // set.
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* marker = engine.CreateGameObject("CleaningMarker");
        view = marker->AddComponent<RequestView>();
        view->Model = engine.CreateGameObject("Broom", &marker->transform());
        view->_requests = {cleaning};
        view->_eventsOnStart.Add([&] { ++starts; });
        view->_eventsOnEnd.Add([&] { ++ends; });
    }
    driver.Step();
    EXPECT_TRUE(view->IsHidden());
    cleaning->MakeRequest();
    // No frame runs after MakeRequest, so the view has to react to the request's event and not to
    // a later update.
    EXPECT_FALSE(view->IsHidden());
    EXPECT_EQ(starts, 1);
    // Called directly, this skips the hand-over and the working time, as only the view's reaction
    // matters here.
    cleaning->Complete();
    EXPECT_TRUE(view->IsHidden());
    EXPECT_EQ(ends, 1);
}

TEST_F(RequestTest, ThePlacesRewardLabelShowsWhatAServedWishPaysForAMoment) {
    LimitedInTimeRequest* wish = MakeTimed("TowelRequest", SpotA, towel, towelReward, deskMoney);
    ContinuousRequest* cleaning = MakeCleaning("Cleaning", SpotC);
    RequestRewardView* label = nullptr;
    {
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* object = engine.CreateGameObject("RewardLabel");
        label = object->AddComponent<RequestRewardView>();
        label->Model = engine.CreateGameObject("Label", &object->transform());
        label->_rewardText = label->Model->AddComponent<engine::Text>();
        // The label watches both kinds of request, so the cleaning can show that an ending without
        // pay leaves it hidden.
        label->_requests = {wish, cleaning};
        label->_showDuration = 1.0f;
    }
    driver.Step();
    EXPECT_TRUE(label->IsHidden());
    cleaning->MakeRequest();
    cleaning->Complete();
    EXPECT_TRUE(label->IsHidden()) << "a cleaning pays nothing";
    wish->MakeRequest();
    wish->Complete();
    EXPECT_FALSE(label->IsHidden());
    // The same 20 that a served towel brings in as 1-unit bills at the desk.
    EXPECT_EQ(label->_rewardText->text(), "+20");
    // Just over the 1 s show duration.
    driver.RunSeconds(1.1);
    EXPECT_TRUE(label->IsHidden());
}

TEST_F(RequestTest, ARequestWithoutARequiredItemIsReportedAndNothingServesIt) {
    // In place before the request's first frame, so an error logged at any point from its creation
    // on is caught.
    engine::LogCapture log;
    ContinuousRequest* cleaning = MakeCleaning("BrokenCleaning", SpotC);
    // Cleared after the helper has built the request but before its first frame.
    cleaning->_requiredItem = nullptr;
    driver.Step();
    cleaning->MakeRequest();
    // The worker holds the usual cleaning tool and stands in the zone for a second. The request
    // stays open to interaction and the tool stays in hand, so a missing requirement does not mean
    // that anything will do.
    GiveWorker(tool);
    WorkerTo(SpotC + engine::Vector3(0, 0.1f, 0));
    driver.RunSeconds(1.0);
    EXPECT_TRUE(cleaning->IsInteractable());
    EXPECT_EQ(Carried(*player), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Request 'BrokenCleaning' has no required item"));
}

}  // namespace
}  // namespace hotel
