/*
 * Builds the hotel's ground floor for guest tests: spawner, queue, reception desk, check-in zone,
 * money pile, message popup and exit, on top of the worker scene. Construction goes in stages:
 * templates, then objects wired under an activation hold, then the project context with its
 * bindings, then the container handed to the parts that create objects, and one frame. Spawned
 * guests walk from the spawner to the queue and on to places that MakePlace registers with the
 * reception. The helpers at the end read guests' state and run the engine until a condition holds.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/characters/NpcAnimator.h"
#include "game/characters/NpcMovement.h"
#include "game/core/SignalHub.h"
#include "game/economy/Balance.h"
#include "game/economy/MoneyNode.h"
#include "game/economy/MoneyStack.h"
#include "game/economy/Shop.h"
#include "game/guests/ExitPoint.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"
#include "game/guests/Reception.h"
#include "game/guests/ReceptionQueue.h"
#include "game/places/ActionState.h"
#include "game/places/ITutorial.h"
#include "game/places/InteractablePlace.h"
#include "game/places/InteractablePlayerZone.h"
#include "game/places/InteractableState.h"
#include "game/ui/MessagePopup.h"
#include "tests/game/characters/CharacterScene.h"

namespace hotel::testing {

// A ground floor of 30 x 40 m around the origin with the reception as the hotel builds it: the desk's
// trigger on queue position 0 at the origin, positions 1.2 m apart towards -z, the worker's 2 x 2 check-in
// zone at (0, 0, 3) with an interaction time of 1 s, the desk pile of 1-unit bills, the message popup,
// the spawner with its trigger at (0, 0, -15) and the exit behind it at (0, 0, -18). Guests (template
// "Guest") walk at 4 m/s; check-in patience 10 s, arrival delay 10 s, check-in price 10.
struct StandInTutorial : ITutorial {
    // Reported as it stands by IsRunning, so a test can switch the tutorial on by setting it.
    bool running = false;
    bool IsRunning() const override { return running; }
};

struct GuestScene : WorkerScene {
    static constexpr engine::Vector3 SpawnPoint{0, 0, -15};
    static constexpr engine::Vector3 ExitAt{0, 0, -18};
    static constexpr engine::Vector3 DeskZoneAt{0, 0, 3};
    // Well outside the check-in zone, which spans x -1 to 1 and z 2 to 4, so no check-in starts
    // until a test moves the worker.
    static constexpr engine::Vector3 WorkerAway{12, 0.1f, 8};

    Upgrade patience = MakeUpgrade(UpgradeIds::GuestCheckInPatience, 10.0f, 5.0f, 3);
    // The second number is the change per level: one level takes the delay from 10 s to 9.
    Upgrade arrival = MakeUpgrade(UpgradeIds::GuestArrivalDelay, 10.0f, -1.0f, 3);
    Upgrade price = MakeUpgrade(UpgradeIds::CheckInPrice, 10.0f, 5.0f, 3);

    StandInTutorial tutorial;
    // Held by pointer because the context is made in the constructor body, once the objects it
    // binds exist.
    std::unique_ptr<engine::ProjectContext> project;
    engine::Container* container = nullptr;
    SignalHub* hub = nullptr;
    Balance* balance = nullptr;
    Shop* shop = nullptr;
    GuestSpawner* spawner = nullptr;
    ReceptionQueue* queue = nullptr;
    Reception* reception = nullptr;
    ExitPoint* exit = nullptr;
    MoneyStack* deskMoney = nullptr;
    MessagePopup* messages = nullptr;
    InteractablePlayerZone* deskZone = nullptr;
    engine::GameObject* highlight = nullptr;
    const engine::Template* guestTemplate = nullptr;

    GuestScene() {
        // The worker scene's own speed and hands are listed again beside the three guest upgrades,
        // so the controller knows all five.
        upgrades->SetUpgrades({&speed, &hands, &patience, &arrival, &price});
        // The height comes first, then the low x and z, then the high x and z: 15 - (-15) = 30
        // wide and 18 - (-22) = 40 deep. The exit at z = -18 is 4 m inside the edge.
        engine.navigation().AddFloorArea({0.0f, -15.0f, -22.0f, 15.0f, 18.0f});
        worker->transform().SetPosition(WorkerAway);
        guestTemplate = &RegisterGuest("Guest");
        const engine::Template& bill = engine.templates().Register("DeskBill", [](engine::GameObject& root) {
            auto* node = root.AddComponent<MoneyNode>();
            // With one unit per bill, the number of bills on the pile equals the money in it,
            // which lets DeskBills stand for an amount.
            node->_amount = 1.0f;
            node->_size = {0.5f, 0.1f, 0.25f};
        });
        {
            // The hold ends with this block, before the project context exists. The setters called
            // inside it therefore provide services by hand that the bindings below have not
            // supplied yet.
            engine::Engine::ActivationHold hold(engine);
            hub = engine.CreateGameObject("Hub")->AddComponent<SignalHub>();
            engine::GameObject* money = engine.CreateGameObject("Money");
            balance = money->AddComponent<Balance>();
            balance->SetSignalHub(hub);
            shop = money->AddComponent<Shop>();
            shop->_balance = balance;
            player->_balance = balance;
            exit = engine.CreateGameObject("Exit")->AddComponent<ExitPoint>();
            exit->transform().SetPosition(ExitAt);

            engine::GameObject* spawnerObject = engine.CreateGameObject("Spawner");
            spawnerObject->transform().SetPosition(SpawnPoint);
            spawnerObject->AddComponent<engine::BoxCollider>(engine::Vector3(3, 2, 1))->SetIsTrigger(true);
            spawner = spawnerObject->AddComponent<GuestSpawner>();
            spawner->_guestTemplates = {guestTemplate};
            spawner->_uniqueGuests = {guestTemplate};
            // A million seconds is more than eleven days of play, so unique guests stay out of
            // tests that don't ask for them.
            spawner->_uniqueGuestSpawnTime = 1e6f;

            engine::GameObject* desk = engine.CreateGameObject("Reception");
            // The trigger reaches 0.3 either side of z = 0. A guest waiting at position 1, z =
            // -1.2, has a box from -1.45 to -0.95 and stays clear of it, so just the front
            // position touches the desk.
            desk->AddComponent<engine::BoxCollider>(engine::Vector3(1, 2, 0.6f))->SetIsTrigger(true);
            queue = desk->AddComponent<ReceptionQueue>();
            queue->_spawner = spawner;
            // The desk's own transform starts the queue, so position 0 lies in the desk's trigger
            // and position 2, for instance, at z = -2.4.
            queue->_startPoint = &desk->transform();
            queue->_positionDelta = {0, 0, -1.2f};
            reception = desk->AddComponent<Reception>();
            reception->_receptionQueue = queue;
            reception->SetUpgradesController(upgrades);

            engine::GameObject* pile = engine.CreateGameObject("DeskMoney");
            pile->transform().SetPosition({3, 0, 0});
            deskMoney = pile->AddComponent<MoneyStack>();
            deskMoney->_moneyNodeTemplate = &bill;
            deskMoney->_stackSize = {2, 2};
            deskMoney->SetShop(shop);
            reception->_moneyStack = deskMoney;

            engine::GameObject* popup = engine.CreateGameObject("Messages");
            messages = popup->AddComponent<MessagePopup>();
            messages->_model = engine.CreateGameObject("Model", &popup->transform());
            messages->_model->SetActive(false);
            messages->_messageText = messages->_model->AddComponent<engine::Text>();
            messages->_duration = 0.5f;
            messages->SetTimer(timer);
            reception->_messagePopup = messages;

            engine::GameObject* zone = engine.CreateGameObject("CheckInZone");
            zone->transform().SetPosition(DeskZoneAt);
            zone->AddComponent<engine::BoxCollider>(engine::Vector3(2, 2, 2))->SetIsTrigger(true);
            deskZone = zone->AddComponent<InteractablePlayerZone>();
            deskZone->_interactTime = 1.0f;
            // The zone is given the desk object, which carries both the queue and the reception;
            // the reception in turn is given the zone below.
            deskZone->_interactableObject = desk;
            deskZone->SetUpgradesController(upgrades);
            reception->_checkInZone = deskZone;
            highlight = engine.CreateGameObject("Highlight");
            reception->_highlight = highlight;
        }
        project = std::make_unique<engine::ProjectContext>(engine);
        // Binds the objects built above by reference instead of letting the container make its
        // own, so injected guests share the very instances the tests look at.
        project->AddInstaller([this](engine::Container& bindings) {
            bindings.BindInstance(*upgrades);
            bindings.BindInstance(*timer);
            bindings.BindInstance(*hub);
            bindings.BindInstance(*balance);
            bindings.BindInstance(*shop);
            bindings.BindInstance(*reception);
            bindings.BindInstance(*exit);
            bindings.BindInstance(*spawner);
            // Bound under the interface, as is the haptic service below, because users ask for the
            // interface and not for the test's type.
            bindings.Bind<ITutorial>().FromInstance(tutorial);
            bindings.Bind<OrvexCore::Game::API::IHapticService>().FromInstance(haptics);
        });
        project->Run();
        container = &project->container();
        // The container is available once the context has run, which is why the spawner and the
        // money pile get it here and not in the block above.
        spawner->SetInstantiator(container);
        spawner->SetUpgradesController(upgrades);
        deskMoney->SetInstantiator(container);
        // Runs one frame so that test bodies begin with a scene that is already under way.
        driver.Step();
    }
    // Drops the context while the engine, the tutorial and the haptics it was given are still
    // alive; the base class is torn down after this body.
    ~GuestScene() override { project.reset(); }

    // A guest: a trigger box on a kinematic body, a navigation agent, a fixed-speed movement and its
    // animator, an angry face and one accessory (a hat). `extra` adds to the root.
    const engine::Template& RegisterGuest(const std::string& name,
                                          std::function<void(engine::GameObject&, Guest&)> extra = {}) {
        // The callback is copied into the template, since the template is used for guests long
        // after this call has returned.
        return engine.templates().Register(name, [extra](engine::GameObject& root) {
            // A height of 1.8 centred at 0.9 puts the bottom of the box at the guest's feet.
            root.AddComponent<engine::BoxCollider>(engine::Vector3(0.5f, 1.8f, 0.5f),
                                                   engine::Vector3(0, 0.9f, 0))
                ->SetIsTrigger(true);
            auto* body = root.AddComponent<engine::Rigidbody>();
            // Forces and gravity must not move the body, because the navigation agent does.
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
            auto* agent = root.AddComponent<engine::NavMeshAgent>();
            agent->SetStoppingDistance(0.05f);
            engine::GameObject* model = root.engine().CreateGameObject("Model", &root.transform());
            auto* animator = model->AddComponent<NpcAnimator>();
            animator->_animator = model->AddComponent<engine::Animator>();
            animator->_walkingParam = "Walking";
            auto* movement = root.AddComponent<NpcMovement>();
            movement->_speedFromUpgrade = false;
            // At 4 m/s the 15 m from the spawner to the desk take just under 4 s, well inside the
            // 10 s of patience.
            movement->_speed = 4.0f;
            movement->_agent = agent;
            movement->_animator = animator;
            auto* guest = root.AddComponent<Guest>();
            guest->_movement = movement;
            // Left active here; the guest hides it when it starts, so Angry means something after
            // the first frame following a spawn.
            guest->_angryEmojiView = root.engine().CreateGameObject("Angry", &root.transform());
            guest->_ammo = {root.engine().CreateGameObject("Hat", &model->transform())};
            // Runs last, so the callback sees a guest with its parts in place; an empty callback
            // is skipped.
            if (extra) extra(root, *guest);
        });
    }

    // A bought place at `at` whose free state's 1 x 1 trigger stands on it, with an in-use state of
    // `stay` seconds handing its guest to `action` (or to nobody) and a way back to free.
    struct PlaceParts {
        InteractablePlace* place = nullptr;
        InteractableState* free = nullptr;
        ActionState* action = nullptr;
    };
    // Links the two states in a ring, free to in use and back, and adds the place to the
    // reception's list. The returned pointers refer to components on engine objects, so the caller
    // does not delete them.
    PlaceParts MakePlace(const std::string& id, engine::Vector3 at, IActionPlace* action = nullptr,
                         float stay = 5.0f, PlaceType type = PlaceType::Room) {
        engine::Engine::ActivationHold hold(engine);
        PlaceParts parts;
        engine::GameObject* root = engine.CreateGameObject(id);
        root->transform().SetPosition(at);
        parts.place = root->AddComponent<InteractablePlace>();
        parts.place->_id = id;
        parts.place->_isBought = true;
        parts.place->_placeType = type;
        engine::GameObject* stateObject = engine.CreateGameObject("Free", &root->transform());
        stateObject->AddComponent<engine::BoxCollider>(engine::Vector3(1, 2, 1))->SetIsTrigger(true);
        parts.free = stateObject->AddComponent<InteractableState>();
        parts.place->_interactableState = parts.free;
        parts.action = root->AddComponent<ActionState>();
        parts.action->_interactableTime = stay;
        parts.action->_actionPlace = action;
        parts.action->_interactableState = parts.free;
        // Too long to come round in a test, which keeps requests out unless a test lowers it.
        parts.action->_timeToTryRequest = 1e6f;
        parts.free->NextState = parts.action;
        parts.action->NextState = parts.free;
        reception->_interactablePlaces.push_back(parts.place);
        return parts;
    }

    // Makes a guest at once, without the spawner's timed routine having been started.
    Guest* Spawn() { return spawner->SpawnRandomGuest(); }
    std::vector<Guest*> Guests() const { return engine.FindObjectsOfType<Guest>(); }
    static engine::Vector3 Where(const Guest* guest) { return guest->transform().position(); }
    static engine::Vector3 Destination(const Guest* guest) {
        return guest->Movement()->Agent()->destination();
    }
    static bool Angry(const Guest* guest) { return guest->_angryEmojiView->activeSelf(); }
    // Turns seconds into frames at 60 a second, so the default of 20 s allows 1200 frames. The
    // result tells whether the condition was met in that time.
    bool WalkUntil(std::function<bool()> done, double seconds = 20.0) {
        return driver.RunUntil(std::move(done), static_cast<int>(seconds * 60));
    }
    // Judged by the agent having no path left, so a guest that was never sent anywhere counts as
    // arrived too.
    bool Arrived(const Guest* guest) const { return !guest->Movement()->Agent()->hasPath(); }
    int DeskBills() const { return deskMoney->MoneyCount(); }
    // Places the worker there directly, with no walk through the zones in between.
    void WorkerTo(engine::Vector3 at) { worker->transform().SetPosition(at); }
};

}  // namespace hotel::testing
