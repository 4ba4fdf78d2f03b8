/*
 * Builds headless scenes for the character tests: first an engine with upgrades, a timer and
 * haptics, then on top of it a worker steered by scripted joystick input. The base scene owns the
 * device, the engine and the upgrade definitions, and its helpers make items and stacks. The
 * derived scene adds the floor, the joystick and the worker, and links the worker's components by
 * hand. A test queues input in the shared script and steps the driver, which lets the game react
 * to it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/core/PlatformHaptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/ui/FloatingJoystick.h"
#include "framework/haptics/HapticService.h"
#include "game/characters/Item.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerAnimator.h"
#include "game/characters/PlayerMovement.h"
#include "game/characters/Stack.h"
#include "game/characters/StackSize.h"
#include "game/core/Timer.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/UpgradesController.h"

namespace hotel::testing {

// The id becomes both the name and the selector text, so the same constant later finds the
// upgrade's model. With Formula::Plus each level adds `step`: a start of 4 and a step of 1 give 4
// at first and 5 after one level-up.
inline Upgrade MakeUpgrade(std::string_view id, float start, float step, int maxLevel) {
    Upgrade upgrade;
    upgrade.Name = std::string(id);
    upgrade.UpgradeSelect.Text = std::string(id);
    upgrade.Property = {start, step, Formula::Plus};
    upgrade.MaxLevel = maxLevel;
    return upgrade;
}

// A headless engine with the scene services characters take from the container: upgrades (worker speed
// 4, hand capacity 3.9), the timer, and the haptic service on a counting desktop device.
struct CharacterScene : ::testing::Test {
    engine::DesktopHaptics device;  // outlives the engine and the service that listen to it
    engine::Engine engine;
    // Holds a reference to the engine, so it is declared after it and destroyed before it.
    engine::HeadlessDriver driver{engine};
    OrvexCoreModules::OrvexCore::Module::Haptic::HapticService haptics{device};
    // Shared with the engine's input, so that a test can go on queueing events after the source
    // was added.
    std::shared_ptr<engine::ScriptedInput> script = std::make_shared<engine::ScriptedInput>();

    Upgrade speed = MakeUpgrade(UpgradeIds::MovementSpeed, 4.0f, 1.0f, 3);
    // The fraction matters: a character truncates 3.9 to a capacity of 3, and one level-up makes
    // it 4.9 and so 4.
    Upgrade hands = MakeUpgrade(UpgradeIds::HandCapacity, 3.9f, 1.0f, 3);
    UpgradesController* upgrades = nullptr;
    Timer* timer = nullptr;

    CharacterScene() {
        engine.SetHaptics(&device);
        engine.input().AddSource(script);
        script->SetScreenSize({1000, 2000});
        // Lasts to the end of the constructor, so the upgrades are set before the hold is
        // released.
        engine::Engine::ActivationHold hold(engine);
        upgrades = engine.CreateGameObject("Upgrades")->AddComponent<UpgradesController>();
        upgrades->SetUpgrades({&speed, &hands});
        timer = engine.CreateGameObject("Timer")->AddComponent<Timer>();
    }
    // A destructor's body runs before the members are destroyed, so the engine lets go of the
    // device while both still exist.
    ~CharacterScene() override { engine.SetHaptics(nullptr); }

    // An item of `kind` whose pile height is `height`, standing at `position`.
    Item* MakeItem(const std::string& kind, float height, engine::Vector3 position = {}) {
        engine::GameObject* go = engine.CreateGameObject(kind);
        go->transform().SetPosition(position);
        Item* item = go->AddComponent<Item>();
        item->_itemId = kind;
        item->_stackStackSize = go->AddComponent<StackSize>();
        // Only the middle component, the height, varies between items; the footprint stays half a
        // unit square.
        item->_stackStackSize->_size = {0.5f, height, 0.5f};
        return item;
    }

    // A stack on its own object whose point sits 1 unit above it; items fly in over 0.25 s along a hop.
    Stack* MakeStack(engine::GameObject& owner) {
        // The point is a child of the owner, so the pile travels with the character that carries
        // it.
        engine::GameObject* point = engine.CreateGameObject("StackPoint", &owner.transform());
        point->transform().SetLocalPosition({0, 1, 0});
        Stack* stack = owner.AddComponent<Stack>();
        stack->_startStackPoint = &point->transform();
        stack->_duration = 0.25f;
        stack->_yOffset = 0.5f;
        // The hop rises from 0 to its full height at half time and is back at 0 on landing.
        stack->_curve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
        stack->SetHapticService(&haptics);
        // The base constructor has already filled in `timer` by the time a derived constructor
        // asks for a stack.
        stack->SetTimer(timer);
        return stack;
    }

    int pulses() const { return device.playCount(); }
};

// The worker as the hotel scene builds it, standing on a floor, steered by a joystick that the scripted
// input drives: a press at the stick's base and a move by (h, v) times its radius of 100 pixels.
struct WorkerScene : CharacterScene {
    // Lies inside the 1000 by 2000 screen set by the base scene, with more than the stick's radius
    // free on each side.
    static constexpr engine::Vector2 StickBase{500, 400};

    engine::FloatingJoystick* joystick = nullptr;
    engine::GameObject* worker = nullptr;
    engine::Transform* model = nullptr;
    engine::CharacterController* controller = nullptr;
    engine::BoxCollider* box = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animator* animator = nullptr;
    Player* player = nullptr;
    PlayerMovement* movement = nullptr;
    Stack* stack = nullptr;
    PlayerAnimator* playerAnimator = nullptr;

    WorkerScene() {
        // The base constructor's hold has ended by now; this one covers the worker until all the
        // links below are set.
        engine::Engine::ActivationHold hold(engine);
        engine::GameObject* floor = engine.CreateGameObject("Floor");
        // The box is 1 unit high, so a centre at -0.5 puts its top at y = 0, just under the
        // worker's start at 0.1.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>(engine::Vector3(200, 1, 200));
        joystick = engine.CreateGameObject("Joystick")->AddComponent<engine::FloatingJoystick>();

        worker = engine.CreateGameObject("Worker");
        worker->transform().SetPosition({0, 0.1f, 0});
        // The model is a child with its own transform, so it can turn while the controller's
        // object keeps its rotation.
        model = &engine.CreateGameObject("Model", &worker->transform())->transform();
        animator = model->gameObject().AddComponent<engine::Animator>();
        // A centre at 0.9, half of the height of 1.8, puts the bottom of the capsule at the
        // object's origin; this is why feet() can return the plain position.
        controller =
            worker->AddComponent<engine::CharacterController>(0.4f, 1.8f, engine::Vector3(0, 0.9f, 0));
        box = worker->AddComponent<engine::BoxCollider>(engine::Vector3(0.8f, 1.8f, 0.8f),
                                                        engine::Vector3(0, 0.9f, 0));
        box->SetIsTrigger(true);
        body = worker->AddComponent<engine::Rigidbody>();
        // Being kinematic and without gravity, the body does not pull the worker away from where
        // the controller puts it.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);

        player = worker->AddComponent<Player>();
        movement = worker->AddComponent<PlayerMovement>();
        stack = MakeStack(*worker);
        playerAnimator = worker->AddComponent<PlayerAnimator>();

        // The components refer to each other in circles, as movement and stack do, so all of them
        // are added first and linked afterwards.
        player->_stack = stack;
        player->_handCapacity.Text = std::string(UpgradeIds::HandCapacity);
        player->_movement = movement;
        player->_playerAnimator = playerAnimator;
        player->SetUpgradesController(upgrades);

        movement->_speedSelect.Text = std::string(UpgradeIds::MovementSpeed);
        movement->SetUpgradesController(upgrades);
        movement->_player = player;
        movement->_characterController = controller;
        movement->_boxCollider = box;
        movement->_rigidbody = body;
        movement->_joystick = joystick;
        movement->_model = model;
        stack->_movement = movement;

        playerAnimator->_animator = animator;
        playerAnimator->_playerMovement = movement;
        playerAnimator->_hands = stack;
        playerAnimator->_runningParameter = "Running";
        playerAnimator->_itemsInHandsParameter = "ItemsInHands";
        playerAnimator->_moneyPayParameter = "MoneyPay";
        playerAnimator->SetPlayer(player);
        playerAnimator->SetTimer(timer);
        playerAnimator->SetHapticService(&haptics);
    }

    engine::Vector3 feet() const { return worker->transform().position(); }

    // Holds the stick deflected by (h, v) from the next frame on.
    void HoldStick(float h, float v) {
        // The press and the move need separate frames, hence the wait between them and the two
        // steps after. A deflection of (0.5, -0.5) moves the finger from (500, 400) to (550, 350).
        script->Press(0, StickBase).Wait().Move(0, {StickBase.x + 100 * h, StickBase.y + 100 * v});
        driver.Step(2);
    }
    void ReleaseStick() {
        // The release takes effect with the next frame, so one step follows before the caller
        // checks anything.
        script->Release(0);
        driver.Step();
    }
};

}  // namespace hotel::testing
