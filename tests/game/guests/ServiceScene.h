/*
 * Extends the guest scene with what a service test needs: item templates, upgrades, and builders
 * for requests, dispensers and staff. The upgrades and templates are set up with the scene, and
 * the tests then call the Make functions for the objects they want. Objects refer to upgrades by
 * id text and to items by template address, so the members here must outlive what is built from
 * them. The larger builders follow one order: hold activation, add components, fill in fields,
 * inject from the container, and release the hold on return.
 */
#pragma once

#include <string>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/characters/NpcMovement.h"
#include "game/core/ItemsId.h"
#include "game/core/Signals.h"
#include "game/economy/CheckInHelper.h"
#include "game/economy/DispenserManager.h"
#include "game/economy/Generator.h"
#include "game/economy/RequestHelper.h"
#include "game/economy/Storage.h"
#include "game/guests/ContinuousRequest.h"
#include "game/guests/LimitedInTimeRequest.h"
#include "game/places/InteractableCharacterZone.h"
#include "tests/game/guests/GuestScene.h"

namespace hotel::testing {

// The guest scene with the service around it: item kinds (towel, water, cleaning tool, coffee) made by
// the places "TowelStorage", "WaterStorage", "CleaningStorage" and "CoffeeMaker"; the guests' patience of
// 10 s, a towel reward of 20, a water reward of 15, a cleaning time of 3 s, a coffee maker making one
// coffee per 2 s and holding 3; helpers carrying 2 items and walking at 5 m/s. Every zone is 2 x 2 m with
// an interaction time of 0.3 s, standing on its dispenser or request.
struct ServiceScene : GuestScene {
    static constexpr float ZoneTime = 0.3f;

    Upgrade guestPatience = MakeUpgrade(UpgradeIds::GuestPatience, 10.0f, 5.0f, 3);
    Upgrade towelReward = MakeUpgrade(UpgradeIds::TowelRequestReward, 20.0f, 10.0f, 3);
    Upgrade waterReward = MakeUpgrade(UpgradeIds::WaterRequestReward, 15.0f, 5.0f, 3);
    Upgrade cleaningTime = MakeUpgrade(UpgradeIds::CleaningTime, 3.0f, -1.0f, 2);
    Upgrade coffeeTime = MakeUpgrade(UpgradeIds::CoffeeProductTime, 2.0f, -0.5f, 2);
    Upgrade coffeeCapacity = MakeUpgrade(UpgradeIds::CoffeeGeneratorCapacity, 3.0f, 1.0f, 3);
    Upgrade helperHands = MakeUpgrade(UpgradeIds::RequestHelperHandCapacity, 2.0f, 1.0f, 3);

    // The last argument names the place that makes the item. To build that place, a test has to
    // give MakeDispenser the same id, for instance "TowelStorage" for towels; MakeCoffeeMaker
    // passes "CoffeeMaker" itself.
    const engine::Template& towel = RegisterItem("Towel", ItemsId::Towel, "TowelStorage");
    const engine::Template& water = RegisterItem("Water", ItemsId::Water, "WaterStorage");
    const engine::Template& tool = RegisterItem("CleaningTool", ItemsId::CleaningTool, "CleaningStorage");
    const engine::Template& coffee = RegisterItem("Coffee", ItemsId::Coffee, "CoffeeMaker");

    ServiceScene() {
        // Lists the five upgrades inherited from the guest scene beside the seven declared above.
        // The pointers lead to members of this object, and a new upgrade has to be added here too
        // before it can be found by its id.
        upgrades->SetUpgrades({&speed, &hands, &patience, &arrival, &price, &guestPatience, &towelReward,
                               &waterReward, &cleaningTime, &coffeeTime, &coffeeCapacity, &helperHands});
    }

    const engine::Template& RegisterItem(const std::string& name, std::string_view kind,
                                         const std::string& maker) {
        // The builder owns copies of both strings, so it can run after this call has returned,
        // even if the view given as `kind` no longer points at live text.
        return engine.templates().Register(name, [kind = std::string(kind), maker](engine::GameObject& root) {
            auto* item = root.AddComponent<Item>();
            item->_itemId = kind;
            item->_itemMaker = maker;
            item->_icon = kind + "Icon";
            item->_stackStackSize = root.AddComponent<StackSize>();
            item->_stackStackSize->_size = {0.5f, 0.2f, 0.5f};
        });
    }

    // A 2 x 2 zone at `at` whose interactable object is `target`.
    InteractableCharacterZone* MakeZone(const std::string& name, engine::Vector3 at,
                                        engine::GameObject& target) {
        // Neither holds activation nor injects; the callers do both, since the zone is an object
        // of its own and not a child of its target.
        engine::GameObject* object = engine.CreateGameObject(name);
        object->transform().SetPosition(at);
        object->AddComponent<engine::BoxCollider>(engine::Vector3(2, 2, 2))->SetIsTrigger(true);
        auto* zone = object->AddComponent<InteractableCharacterZone>();
        zone->_interactTime = ZoneTime;
        zone->_interactableObject = &target;
        return zone;
    }

    // R has to offer the fields set below. The hold lasts until the return, so the fields are
    // filled and both objects injected before it is released.
    template <class R>
    R* MakeRequest(const std::string& name, engine::Vector3 at, const engine::Template& item) {
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* object = engine.CreateGameObject(name);
        object->transform().SetPosition(at);
        R* request = object->AddComponent<R>();
        request->_requiredItem = &item;
        // Placed at the same point as the request, so whoever steps up to the request stands in
        // the middle of its zone.
        request->_interactableCharacterZone = MakeZone(name + "Zone", at, *object);
        request->_makeRequestPoint = &object->transform();
        request->UseItemPoint = &object->transform();
        container->InjectGameObject(*object);
        container->InjectGameObject(request->_interactableCharacterZone->gameObject());
        return request;
    }
    // A towel or water wish paying into `pile` 0.5 s after the hand-over.
    LimitedInTimeRequest* MakeTimed(const std::string& name, engine::Vector3 at, const engine::Template& item,
                                    const Upgrade& reward, MoneyStack* pile = nullptr) {
        auto* request = MakeRequest<LimitedInTimeRequest>(name, at, item);
        // The reward is found through the upgrade's id, not copied: with `towelReward` the request
        // refers to the upgrade that starts at 20.
        request->_rewardUpgrade.Text = reward.Id();
        request->_moneyStack = pile;
        request->_delayBeforeComplete = 0.5f;
        return request;
    }
    ContinuousRequest* MakeCleaning(const std::string& name, engine::Vector3 at) {
        auto* request = MakeRequest<ContinuousRequest>(name, at, tool);
        // Refers to the upgrade that starts at 3 s, so a test can change the cleaning time through
        // the upgrade.
        request->_duration.Text = std::string(UpgradeIds::CleaningTime);
        return request;
    }

    // The id serves as the object's name, as the dispenser's own id and as the stem of the zone's
    // name, so two dispensers in one scene need different ids. With `bought` false the place
    // starts out unbought.
    template <class D>
    D* MakeDispenser(const std::string& id, engine::Vector3 at, const engine::Template& item,
                     bool bought = true) {
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* object = engine.CreateGameObject(id);
        object->transform().SetPosition(at);
        D* dispenser = object->AddComponent<D>();
        dispenser->_id = id;
        dispenser->_isBought = bought;
        dispenser->_item = &item;
        dispenser->_givePoint = &object->transform();
        dispenser->_interactableCharacterZone = MakeZone(id + "Zone", at, *object);
        container->InjectGameObject(*object);
        container->InjectGameObject(dispenser->_interactableCharacterZone->gameObject());
        return dispenser;
    }
    Generator* MakeCoffeeMaker(engine::Vector3 at, bool bought = true) {
        // Outlives the hold inside MakeDispenser, so activation is still held back while the
        // generator's own fields are filled in below.
        engine::Engine::ActivationHold hold(engine);
        Generator* maker = MakeDispenser<Generator>("CoffeeMaker", at, coffee, bought);
        // At the starting values of 2 s a coffee and room for 3, an empty maker needs 6 s to fill
        // up.
        maker->_productionTimeSelect.Text = std::string(UpgradeIds::CoffeeProductTime);
        maker->_capacitySelect.Text = std::string(UpgradeIds::CoffeeGeneratorCapacity);
        maker->_spawnPoint = &maker->transform();
        return maker;
    }

    // A staff member standing at `at`: a trigger box on a kinematic body, an agent, a movement of 5 m/s,
    // a carry stack and hands of the helpers' capacity.
    template <class H>
    H* MakeHelper(const std::string& name, engine::Vector3 at) {
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* root = engine.CreateGameObject(name);
        root->transform().SetPosition(at);
        // The box is 1.8 m high and centred 0.9 m up, so it reaches from the root's position, the
        // feet, to 1.8 m above it.
        root->AddComponent<engine::BoxCollider>(engine::Vector3(0.5f, 1.8f, 0.5f),
                                                engine::Vector3(0, 0.9f, 0))
            ->SetIsTrigger(true);
        auto* body = root->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, so physics does not pull the body away from where the
        // agent moves it.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* agent = root->AddComponent<engine::NavMeshAgent>();
        agent->SetStoppingDistance(0.05f);
        auto* movement = root->AddComponent<NpcMovement>();
        // Turns off the speed upgrade, so the fixed 5 m/s below counts and walking times don't
        // depend on upgrade levels.
        movement->_speedFromUpgrade = false;
        movement->_speed = 5.0f;
        movement->_agent = agent;
        H* helper = root->AddComponent<H>();
        helper->_movement = movement;
        helper->_stack = MakeStack(*root);
        helper->_stack->_movement = movement;
        helper->_handCapacity.Text = std::string(UpgradeIds::RequestHelperHandCapacity);
        // A separate object, because the helper's own transform moves along with it and could not
        // mark the place it started from.
        engine::GameObject* start = engine.CreateGameObject(name + "Start");
        start->transform().SetPosition(at);
        helper->_startPosition = &start->transform();
        container->InjectGameObject(*root);
        return helper;
    }

    int Carried(const InteractableCharacter& character) const {
        return static_cast<int>(character.ItemsInHands().size());
    }
    // Whether an item was accepted is not reported, so a test that gives more than the hands may
    // hold should check Carried.
    void GiveWorker(const engine::Template& item, int count = 1) {
        for (int i = 0; i < count; ++i)
            player->TryToGiveItem(
                engine.Instantiate(item, worker->transform().position(), engine::Quaternion::identity())
                    ->GetComponent<Item>());
        // Runs once after the last item, not once per item. The whole scene moves on by 0.3 s, as
        // long as ZoneTime, which a test that counts time has to include.
        driver.RunSeconds(0.3);
    }
};

}  // namespace hotel::testing
