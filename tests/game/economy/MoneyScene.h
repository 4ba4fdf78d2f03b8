#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/ProjectContext.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/core/PlatformHaptics.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/haptics/HapticService.h"
#include "game/characters/Player.h"
#include "game/core/SaveId.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/economy/Balance.h"
#include "game/economy/MoneyNode.h"
#include "game/economy/Shop.h"

namespace hotel::testing {

// A headless engine with the services money takes from the container: the signal hub, the balance and
// the shop, the worker (a kinematic box far from everything, its money point 1 unit above it) and the
// haptic service on a counting device. Every EarnMoney dispatch is recorded in `earned`.
struct MoneyScene : ::testing::Test {
    engine::DesktopHaptics device;  // outlives the engine and the service that listen to it
    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    OrvexCoreModules::OrvexCore::Module::Haptic::HapticService haptics{device};
    // Made once the scene's objects exist, so that only what the tests create through it is injected.
    std::unique_ptr<engine::ProjectContext> project;
    engine::Container* container = nullptr;

    SignalHub* hub = nullptr;
    Balance* balance = nullptr;
    Shop* shop = nullptr;
    Player* player = nullptr;
    engine::Transform* moneyPoint = nullptr;
    engine::RectTransform* labels = nullptr;
    std::vector<float> earned;

    MoneyScene() {
        engine.SetHaptics(&device);
        engine.templates().Register("EarnedLabel", [](engine::GameObject& root) {
            root.UseTransform<engine::RectTransform>();
            root.AddComponent<engine::Text>();
        });
        {
            engine::Engine::ActivationHold hold(engine);
            hub = engine.CreateGameObject("Hub")->AddComponent<SignalHub>();
            engine::GameObject* money = engine.CreateGameObject("Money");
            balance = money->AddComponent<Balance>();
            balance->SetSignalHub(hub);
            labels = engine::RectTransform::Create(engine, "Labels");
            balance->_earnedMoneyViewParent = labels;
            balance->_earnedMoneyViewTemplate = engine.templates().Find("EarnedLabel");
            shop = money->AddComponent<Shop>();
            shop->_balance = balance;

            engine::GameObject* worker = engine.CreateGameObject("Worker");
            worker->transform().SetPosition({50, 0, 0});
            worker->AddComponent<engine::BoxCollider>(engine::Vector3(0.5f, 1.0f, 0.5f));
            worker->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            player = worker->AddComponent<Player>();
            player->_balance = balance;
            moneyPoint = &engine.CreateGameObject("MoneyPoint", &worker->transform())->transform();
            moneyPoint->SetLocalPosition({0, 1, 0});
            player->_moneyPoint = moneyPoint;
        }
        project = std::make_unique<engine::ProjectContext>(engine);
        project->AddInstaller([this](engine::Container& bindings) {
            bindings.BindInstance(*hub);
            bindings.BindInstance(*shop);
            bindings.BindInstance(*balance);
            bindings.BindInstance(*player);
            bindings.Bind<OrvexCore::Game::API::IHapticService>().FromInstance(haptics);
        });
        project->Run();
        container = &project->container();
        hub->Get<Signals::EarnMoney>().On([this](float amount) { earned.push_back(amount); });
    }
    ~MoneyScene() override {
        project.reset();
        engine.SetHaptics(nullptr);
    }

    // A bill template of `amount` whose box is 1 x 0.1 x 0.5 with a 0.1 gap on each axis.
    const engine::Template& BillTemplate(float amount, const std::string& name = "Bill") {
        return engine.templates().Register(name, [amount](engine::GameObject& root) {
            auto* node = root.AddComponent<MoneyNode>();
            node->_amount = amount;
            node->_size = {1.0f, 0.1f, 0.5f};
            node->_center = {0.1f, 0.1f, 0.1f};
        });
    }

    void MoveWorker(engine::Vector3 position) { player->transform().SetPosition(position); }
    // As a scripted move or a lift ride does it: collider off, moved, collider on, all between two frames.
    void TeleportWorker(engine::Vector3 position) {
        auto* collider = player->GetComponent<engine::BoxCollider>();
        collider->SetEnabled(false);
        MoveWorker(position);
        collider->SetEnabled(true);
    }
    float SavedBalance() { return engine.saves().Load<float>(std::string(SaveId::Balance), -1.0f); }
    int LabelCount() const { return labels->childCount(); }
    std::string LastLabel() const {
        auto* text = labels->children().back()->gameObject().GetComponent<engine::Text>();
        return text ? text->text() : "";
    }
    int Selections() const { return device.playCount(); }
};

}  // namespace hotel::testing
