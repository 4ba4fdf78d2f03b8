/*
 * Runs the tutorial as a chain of steps in the reception scene and checks which step is entered,
 * where the arrow points and what is saved at the end. Tests make steps with `Step<T>()`, link
 * them with `Chain` and then call `Begin`, which wakes everything and runs one frame, so whatever
 * the first step needs must be set before that. From there a step is completed by what it waits
 * for, such as earned money, a purchase, a click or a zone interaction, or by calling `NextStep`
 * directly. Completing one step enters the next within the same call, so many checks need no frame
 * in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/core/PauseManager.h"
#include "game/core/SaveId.h"
#include "game/core/Signals.h"
#include "game/places/IPlaceRequest.h"
#include "game/places/InteractableCharacterZone.h"
#include "game/places/Place.h"
#include "game/ui/AboveArrow.h"
#include "game/ui/BuyStep.h"
#include "game/ui/CleaningStep.h"
#include "game/ui/ClickButtonStep.h"
#include "game/ui/EarnMoneyStep.h"
#include "game/ui/GuestSpawnStep.h"
#include "game/ui/LastStep.h"
#include "game/ui/PlayerArrow.h"
#include "game/ui/RequestStep.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialStepView.h"
#include "game/ui/TutorialUpgradesPopup.h"
#include "game/ui/ZoneInteractStep.h"
#include "tests/game/guests/GuestScene.h"

namespace hotel {
namespace {

// A request that stays open until the test calls `Finish`, so the moment it ends is under the
// test's control.
struct TutorialRequest : engine::Behaviour, IPlaceRequest {
    bool requested = false;
    int made = 0;
    bool IsRequested() const override { return requested; }
    RequestStatus Status() const override { return RequestStatus{}; }
    bool CanRequest() override { return true; }
    void MakeRequest() override {
        requested = true;
        ++made;
    }
    engine::GameObject& RequestObject() override { return gameObject(); }
    void Finish() {
        // Cleared before `End` is raised, so a listener that asks `IsRequested` already sees the
        // request as over.
        requested = false;
        End.Invoke(nullptr);
    }
};

// It waits for nothing by itself, so the chain rests here until `NextStep` is called. `entries`
// counts real entries, which `WasEntered` alone cannot tell apart.
struct CountingStep : TutorialStep {
    int entries = 0;

protected:
    void OnEnter() override { ++entries; }
};

// The reception scene with a tutorial: its worker, the player arrow riding on the worker, the above-arrow
// template and the guest spawner, and steps made by `Step<T>()`, each on its own object with its own
// destination. Everything made between the constructor and `Begin()` wakes together.
struct TutorialTest : testing::GuestScene {
    Tutorial* tutorialComponent = nullptr;
    PlayerArrow* arrow = nullptr;
    engine::Template* aboveArrow = nullptr;
    engine::GameObject* hidden = nullptr;
    // The member initializer puts the hold in force before the constructor body creates anything.
    // The engine belongs to the base class and therefore already exists.
    std::optional<engine::Engine::ActivationHold> hold{std::in_place, engine};

    TutorialTest() {
        // The template's object carries an `AboveArrow`, by which a test can recognise a marker
        // made from it.
        aboveArrow = &engine.templates().Register(
            "AboveArrow", [](engine::GameObject& root) { root.AddComponent<AboveArrow>(); });
        engine::GameObject* tutorialObject = engine.CreateGameObject("Tutorial");
        tutorialComponent = tutorialObject->AddComponent<Tutorial>();
        tutorialComponent->SetPlayer(player);
        tutorialComponent->SetGuestSpawner(spawner);
        arrow = worker->AddComponent<PlayerArrow>();
        arrow->Model = engine.CreateGameObject("Arrow", &worker->transform());
        arrow->Model->SetActive(false);
        tutorialComponent->SetPlayerArrow(arrow);
        hidden = engine.CreateGameObject("Hud");
        tutorialComponent->_hideOnTutorialStart = {hidden};
        // The setters above wire the tutorial by hand; these bindings offer the same instances to
        // whatever resolves them from the container.
        container->BindInstance(*player);
        container->BindInstance(*tutorialComponent);
        container->BindInstance(*arrow);
        container->Bind<engine::Template>()
            .WithId(TutorialStep::kAboveArrowTemplateId)
            .FromInstance(*aboveArrow);
    }

    template <class T>
    T* Step(const std::string& name, engine::Vector3 destination = {5, 0, 5}) {
        engine::GameObject* go = engine.CreateGameObject(name);
        T* step = go->AddComponent<T>();
        step->SetTutorial(tutorialComponent);
        step->SetPlayerArrow(arrow);
        step->SetAboveArrowTemplate(aboveArrow);
        // Each step gets its own target object, so comparing the arrow's target tells which step
        // is leading. A missing destination would get the step logged and skipped.
        engine::GameObject* target = engine.CreateGameObject(name + "Target");
        target->transform().SetPosition(destination);
        step->_destination = &target->transform();
        return step;
    }
    // Links the steps in order; the last one given ends the chain.
    void Chain(std::vector<TutorialStep*> steps) {
        // The list must not be empty, as `front()` needs an element. For three steps the loop
        // links 0 to 1 and 1 to 2, and leaves the last step's `_nextStep` alone.
        tutorialComponent->_firstStep = steps.front();
        for (std::size_t i = 0; i + 1 < steps.size(); ++i) steps[i]->_nextStep = steps[i + 1];
    }
    void Begin() {
        // Releases the hold before the step, so the waking and the first frame both happen here.
        // Objects created later are no longer held back.
        hold.reset();
        driver.Step();
    }
    void Earn(float amount) { hub->Get<Signals::EarnMoney>().Dispatch(amount); }
    // A save without the key counts as not passed.
    bool Passed() { return engine.saves().Load<bool>(std::string(SaveId::IsTutorialPassed), false); }
};

TEST_F(TutorialTest, APassedTutorialEndsAtOnceAndGuestsStartArriving) {
    // Has to be in the store before `Begin`, which is when the tutorial decides whether to run.
    engine.saves().Save(std::string(SaveId::IsTutorialPassed), true);
    auto* first = Step<CountingStep>("First");
    Chain({first});
    Begin();
    EXPECT_FALSE(tutorialComponent->IsRunning());
    EXPECT_EQ(first->entries, 0);
    EXPECT_TRUE(player->CanInteract());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(spawner->TotalSpawnedGuests(), 1) << "the spawner started";
}

TEST_F(TutorialTest, AFreshSaveFollowsTheChainWithArrowsAndStoresThePass) {
    auto* earn = Step<EarnMoneyStep>("Earn");
    earn->SetSignalHub(hub);
    earn->_moneyToEarn = 10.0f;
    auto* buy = Step<BuyStep>("Buy");
    engine::GameObject* roomObject = engine.CreateGameObject("Room");
    // Starts inactive so that the test can see the buy step reveal it.
    roomObject->SetActive(false);
    Place* room = roomObject->AddComponent<Place>();
    room->_id = "RoomOnoPlaceSecondFloor1";
    buy->_placeToBuy = room;
    auto* spawn = Step<GuestSpawnStep>("Spawn");
    spawn->SetGuestSpawner(spawner);
    auto* desk = Step<ZoneInteractStep>("Desk", DeskZoneAt);
    desk->SetPlayer(player);
    desk->_isPlayerZone = true;
    desk->_interactablePlayerZone = deskZone;
    auto* last = Step<LastStep>("Last");
    Chain({earn, buy, spawn, desk, last});
    MakePlace("RoomOnoPlaceSecondFloor2", {8, 0, 8});
    Begin();

    EXPECT_TRUE(tutorialComponent->IsRunning());
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(player->CanInteract());
    EXPECT_TRUE(earn->WasEntered());
    EXPECT_EQ(arrow->Target(), earn->Destination());
    EXPECT_FALSE(arrow->IsHidden());
    ASSERT_NE(earn->CurrentArrow(), nullptr);
    EXPECT_EQ(earn->CurrentArrow()->transform().parent(), earn->Destination());
    EXPECT_NE(earn->CurrentArrow()->GetComponent<AboveArrow>(), nullptr);

    // Two payments make 8, still short of the 10 required; the third makes 11 and completes the
    // step, so the amounts add up and may overshoot.
    Earn(4.0f);
    Earn(4.0f);
    EXPECT_FALSE(buy->WasEntered());
    Earn(3.0f);
    EXPECT_TRUE(buy->WasEntered());
    EXPECT_FALSE(earn->gameObject().activeSelf());
    EXPECT_EQ(earn->CurrentArrow(), nullptr);
    EXPECT_TRUE(roomObject->activeSelf()) << "the place to buy appears";
    EXPECT_EQ(arrow->Target(), buy->Destination());

    // No frame is run after this call, so the checks below see only what the purchase sets off by
    // itself.
    room->Buy();
    // The spawn step brings one guest, who never runs out of patience, and hands over in the same call.
    ASSERT_EQ(Guests().size(), 1u);
    EXPECT_TRUE(Guests()[0]->HasEndlessPatience());
    EXPECT_TRUE(desk->WasEntered());
    // Interaction was barred when the tutorial began, and it has to be back by the desk step,
    // which needs the worker to use a zone.
    EXPECT_TRUE(player->CanInteract());
    EXPECT_EQ(arrow->Target(), desk->Destination());

    ASSERT_TRUE(WalkUntil([&] { return Arrived(Guests()[0]); }));
    WorkerTo({DeskZoneAt.x, 0.1f, DeskZoneAt.z});
    ASSERT_TRUE(WalkUntil([&] { return !tutorialComponent->IsRunning(); }, 5.0));
    EXPECT_TRUE(last->WasEntered());
    EXPECT_TRUE(Passed());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_TRUE(arrow->IsHidden());
    EXPECT_EQ(arrow->Target(), nullptr);
    EXPECT_EQ(player->ZoneDestination(), nullptr);
    // One guest came from the spawn step and one from the spawner starting at the end.
    EXPECT_EQ(spawner->TotalSpawnedGuests(), 2) << "guests start arriving once it ends";
}

TEST_F(TutorialTest, AStepIsEnteredOnceAndABoughtPlaceCompletesAtOnce) {
    auto* buy = Step<BuyStep>("Buy");
    Place* bought = engine.CreateGameObject("Bought")->AddComponent<Place>();
    // Already bought before the step is entered, so no purchase event will come; the step has to
    // check the state and move on.
    bought->_isBought = true;
    buy->_placeToBuy = bought;
    auto* counting = Step<CountingStep>("Counting");
    counting->_isLastStep = true;
    Chain({buy, counting});
    Begin();
    EXPECT_TRUE(counting->WasEntered());
    // A second `Enter` on the same step must not reach `OnEnter` again.
    counting->Enter();
    EXPECT_EQ(counting->entries, 1);
    // `_isLastStep` only keeps `NextStep` from moving on. The tutorial goes on running until `End`
    // is called below.
    counting->NextStep();
    EXPECT_TRUE(counting->gameObject().activeSelf()) << "a last step stays";
    EXPECT_TRUE(tutorialComponent->IsRunning());
    tutorialComponent->End();
    auto* late = Step<CountingStep>("Late");
    late->Enter();
    EXPECT_EQ(late->entries, 0) << "nothing is entered once the tutorial has ended";
}

TEST_F(TutorialTest, MissingTargetsAreLoggedByNameAndSkipped) {
    // Must exist before `Begin`, because the errors are logged while the chain is being run
    // through there.
    engine::LogCapture log;
    auto* noPlace = Step<BuyStep>("BuyNothing");
    auto* noRequest = Step<RequestStep>("ServeNothing");
    auto* counting = Step<CountingStep>("Counting");
    auto* noNext = Step<CountingStep>("Dangling");
    counting->_destination = nullptr;
    // The first three steps each lack something different and are skipped in turn, so one `Begin`
    // carries the chain to the fourth.
    Chain({noPlace, noRequest, counting, noNext});
    noNext->_nextStep = nullptr;
    Begin();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Tutorial step 'BuyNothing' has no place to buy; it is skipped"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Tutorial step 'ServeNothing' has no request; it is skipped"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Tutorial step 'Counting' has no destination; it is skipped"));
    EXPECT_EQ(counting->entries, 0);
    EXPECT_EQ(noNext->entries, 1);
    EXPECT_TRUE(tutorialComponent->IsRunning());
    // With nothing linked after it, this step reports the gap, and the tutorial then ends and
    // stores the pass.
    noNext->NextStep();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial step 'Dangling' has no next step"));
    EXPECT_FALSE(tutorialComponent->IsRunning()) << "a broken chain ends the tutorial rather than stall";
    EXPECT_TRUE(Passed());
}

TEST_F(TutorialTest, ARequestStepSendsTheWorkerToItsZoneOnlyUntilTheRequestEnds) {
    engine::LogCapture log;
    auto* request = engine.CreateGameObject("Towel")->AddComponent<TutorialRequest>();
    auto* zone = engine.CreateGameObject("TowelZone")->AddComponent<InteractableCharacterZone>();
    auto* serve = Step<RequestStep>("Serve");
    serve->SetPlayer(player);
    serve->_request = request;
    serve->_requestZone = zone;
    auto* after = Step<CountingStep>("After");
    after->_isLastStep = true;
    Chain({serve, after});
    Begin();
    EXPECT_EQ(request->made, 1);
    EXPECT_EQ(player->ZoneDestination(), zone);
    EXPECT_FALSE(deskZone->CanInteract(*player)) << "every other zone refuses the worker";
    // Ending the request has to clear the worker's destination and enter the next step within this
    // call, as no frame follows.
    request->Finish();
    EXPECT_EQ(player->ZoneDestination(), nullptr);
    EXPECT_EQ(after->entries, 1);
}

TEST_F(TutorialTest, AClickStepTakesTheClickOnlyAfterItsDelay) {
    auto* button = engine.CreateGameObject("ShopButton")->AddComponent<engine::Button>();
    auto* click = Step<ClickButtonStep>("Click");
    click->SetTimer(timer);
    click->_buttonToClick = button;
    click->_model = engine.CreateGameObject("Pointer");
    click->_model->SetActive(false);
    click->_enterDelay = 2.0f;
    auto* after = Step<CountingStep>("After");
    after->_isLastStep = true;
    Chain({click, after});
    Begin();
    EXPECT_TRUE(arrow->IsHidden()) << "a button on the screen needs no world marker";
    EXPECT_EQ(click->CurrentArrow(), nullptr);
    // The step is already entered but its 2 seconds are not over, so this click is ignored. It is
    // not remembered either: the step is still waiting when the delay ends.
    button->onClick.Invoke();
    EXPECT_EQ(after->entries, 0);
    // Stops at 1.9 of the 2 seconds, with the pointer still hidden; the next run reaches 2.1 and
    // shows it.
    driver.RunSeconds(1.9);
    EXPECT_FALSE(click->_model->activeSelf());
    driver.RunSeconds(0.2);
    EXPECT_TRUE(click->_model->activeSelf());
    button->onClick.Invoke();
    EXPECT_FALSE(click->_model->activeSelf());
    EXPECT_EQ(after->entries, 1);
}

TEST_F(TutorialTest, ACleaningStepEndsTheStayAndWaitsForItsZone) {
    engine::LogCapture log;
    testing::GuestScene::PlaceParts room = MakePlace("RoomOnoPlaceSecondFloor1", {8, 0, 8});
    auto* cleaningZone = engine.CreateGameObject("CleaningZone")->AddComponent<InteractablePlayerZone>();
    cleaningZone->gameObject().SetActive(false);
    // Keeps the tutorial running ahead of the cleaning step, so the room can be put into its stay
    // first.
    auto* stay = Step<CountingStep>("Stay");
    auto* clean = Step<CleaningStep>("Clean");
    clean->SetPlayer(player);
    clean->_isPlayerZone = true;
    clean->_interactablePlayerZone = cleaningZone;
    clean->_actionState = room.action;
    auto* after = Step<CountingStep>("After");
    after->_isLastStep = true;
    Chain({stay, clean, after});
    Begin();
    // The action state needs the tutorial before it becomes current below, because a running
    // tutorial is what keeps the stay from ending by itself.
    room.action->SetTutorial(tutorialComponent);
    // Leaving the free state by hand moves the room straight into its action state.
    room.free->ExitPhase();
    ASSERT_TRUE(room.action->IsCurrent());
    driver.RunSeconds(10.0);
    EXPECT_TRUE(room.action->IsCurrent()) << "a stay does not end by itself during the tutorial";
    // Enters the cleaning step, which ends the stay, returns the room to its free state and
    // switches the zone on, all within this call.
    stay->NextStep();
    EXPECT_FALSE(room.action->IsCurrent());
    EXPECT_TRUE(room.free->IsCurrent());
    EXPECT_TRUE(cleaningZone->gameObject().activeSelf());
    EXPECT_EQ(after->entries, 0);
    // The event is raised by hand, so the worker does not have to stand in the zone; until then
    // the step was still waiting.
    cleaningZone->Interacted.Invoke();
    EXPECT_EQ(after->entries, 1);
}

TEST_F(TutorialTest, ThePlayerArrowHidesNearItsTargetAndShowsBeyond) {
    engine::LogCapture log;
    engine::GameObject* target = engine.CreateGameObject("Target");
    // The target is 3 units along z from the worker, beyond the hide distance of 2, so the arrow
    // starts out shown.
    target->transform().SetPosition(WorkerAway + engine::Vector3{0, 0, 3});
    arrow->_hideDistance = 2.0f;
    // No chain is set, so the tutorial ends at once and leaves the arrow free for the test to aim.
    Begin();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Tutorial 'Tutorial' has no first step; it ends at once"));
    EXPECT_TRUE(Passed());
    arrow->SetDestination(&target->transform());
    driver.Step();
    EXPECT_FALSE(arrow->IsHidden());
    // Moving 1.5 of the 3 units leaves 1.5, which is under 2, so the arrow hides; moving back
    // restores the 3.
    WorkerTo(WorkerAway + engine::Vector3{0, 0, 1.5f});
    driver.Step();
    EXPECT_TRUE(arrow->IsHidden());
    WorkerTo(WorkerAway);
    driver.Step();
    EXPECT_FALSE(arrow->IsHidden());
    EXPECT_GT(arrow->Model->transform().forward().z, 0.99f) << "it points at the target";
    // With a hide distance of 0 the arrow must stay visible even when the worker stands on the
    // target, so a distance equal to the limit may not hide it here.
    arrow->_hideDistance = 0.0f;
    WorkerTo(target->transform().position());
    driver.Step();
    EXPECT_FALSE(arrow->IsHidden());
}

TEST_F(TutorialTest, AStepViewShowsWhenItsStepIsEntered) {
    auto* first = Step<CountingStep>("First");
    first->_isLastStep = true;
    Chain({first});
    auto* view = engine.CreateGameObject("Hint")->AddComponent<TutorialStepView>();
    view->Model = engine.CreateGameObject("HintModel");
    view->Model->SetActive(false);
    // The first step is entered during `Begin`, so the view has to know its step before then or it
    // would miss the entry.
    view->_step = first;
    Begin();
    EXPECT_FALSE(view->IsHidden());
}

TEST_F(TutorialTest, TheUpgradesPopupPausesUntilItsButtonClosesIt) {
    engine::LogCapture log;
    auto* pause = engine.CreateGameObject("Pause")->AddComponent<PauseManager>();
    engine::GameObject* holder = engine.CreateGameObject("UpgradesHint");
    auto* popup = holder->AddComponent<TutorialUpgradesPopup>();
    popup->PauseManager = pause;
    // The model is a child of the holder, so the popup's own object stays active while the model
    // is hidden.
    popup->_model = engine.CreateGameObject("Model", &holder->transform());
    popup->_model->SetActive(false);
    popup->_upgradeButton = engine.CreateGameObject("Upgrade")->AddComponent<engine::Button>();
    // Wakes the popup with its model and button already set. Without a first step the tutorial
    // ends straight away and plays no further part.
    Begin();
    popup->Show();
    EXPECT_TRUE(popup->_model->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    popup->_upgradeButton->onClick.Invoke();
    EXPECT_FALSE(popup->_model->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(TutorialTest, ResetAndSkipLeavesAFreshSaveWithTheTutorialPassed) {
    engine::LogCapture log;
    auto* first = Step<CountingStep>("First");
    first->_isLastStep = true;
    Chain({first});
    Begin();
    // Stands for progress made during play, which the reset has to remove.
    engine.saves().Save(std::string(SaveId::Balance), 500.0f);
    // The pass can only survive if it is stored after the wipe; in the other order it would be
    // erased along with the balance.
    tutorialComponent->ResetAndSkipTutorial();
    EXPECT_FALSE(engine.saves().HasKey(std::string(SaveId::Balance)));
    EXPECT_TRUE(Passed());
}

}  // namespace
}  // namespace hotel
