#include "game/hotel/HotelWorker.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/MovementCamera.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerAnimator.h"
#include "game/characters/PlayerMovement.h"
#include "game/characters/Stack.h"
#include "game/core/UpgradeIds.h"
#include "game/hotel/HotelTunables.h"

namespace hotel {

namespace {

// Moves the carry stack onto the figure's hands once the figure has built them, so the pile bobs with
// the walk.
class StackOnHands : public engine::Behaviour {
public:
    engine::Transform* _stackPoint = nullptr;
    engine::CharacterFigure* _figure = nullptr;

protected:
    void Start() override {
        if (_stackPoint && _figure && _figure->hands()) {
            _stackPoint->SetParent(_figure->hands(), false);
            _stackPoint->SetLocalPosition({0, 0.05f, 0});
        }
    }
};

engine::VirtualCamera* FollowCamera(engine::Engine& engine, const char* name, engine::Transform& target,
                                    float height, float back, float fov) {
    engine::GameObject* object = engine.CreateGameObject(name);
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->SetFollow(&target);
    camera->SetFollowOffset({0, height, -back});
    camera->SetLookAt(&target);
    camera->SetFieldOfView(fov);
    return camera;
}

}  // namespace

Player* HotelWorker::Build(engine::Engine& engine, const HotelTunables& t, engine::Transform& hud) {
    engine::GameObject* worker = engine.CreateGameObject("Worker");
    worker->transform().SetPosition({t.Number("groundFloor", "workerStartX", 0.0f), 0.05f,
                                     t.Number("groundFloor", "workerStartZ", -6.0f)});
    engine::GameObject* model = engine.CreateGameObject("Model", &worker->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    auto* figure = model->AddComponent<engine::CharacterFigure>();
    figure->SetColors(engine::Color::FromHex(0x2A9D8F), engine::Color(0.98f, 0.8f, 0.66f),
                      engine::Color::FromHex(0x264653));

    auto* controller =
        worker->AddComponent<engine::CharacterController>(0.35f, 1.8f, engine::Vector3(0, 0.9f, 0));
    auto* box = worker->AddComponent<engine::BoxCollider>(engine::Vector3(0.7f, 1.8f, 0.7f),
                                                          engine::Vector3(0, 0.9f, 0));
    box->SetIsTrigger(true);
    auto* body = worker->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);

    auto* player = worker->AddComponent<Player>();
    auto* movement = worker->AddComponent<PlayerMovement>();
    engine::GameObject* stackPoint = engine.CreateGameObject("StackPoint", &model->transform());
    stackPoint->transform().SetLocalPosition({0, 1.05f, 0.35f});
    auto* stack = worker->AddComponent<Stack>();
    stack->_startStackPoint = &stackPoint->transform();
    stack->_duration = t.Number("worker", "itemFlight", 0.3f);
    stack->_yOffset = t.Number("worker", "itemArc", 0.8f);
    stack->_curve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    stack->_movement = movement;
    auto* hands = worker->AddComponent<StackOnHands>();
    hands->_stackPoint = &stackPoint->transform();
    hands->_figure = figure;

    player->_stack = stack;
    player->_handCapacity.Text = std::string(UpgradeIds::HandCapacity);
    player->_movement = movement;

    engine::RectTransform* stick = engine::RectTransform::Create(engine, "Joystick", &hud);
    auto* joystick = stick->gameObject().AddComponent<engine::FloatingJoystick>();
    joystick->SetRadius(t.Number("worker", "joystickRadius", 120.0f));
    movement->_speedSelect.Text = std::string(UpgradeIds::MovementSpeed);
    movement->_player = player;
    movement->_characterController = controller;
    movement->_boxCollider = box;
    movement->_rigidbody = body;
    movement->_joystick = joystick;
    movement->_model = &model->transform();
    movement->_moveAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    movement->_speedAnimationCurve = engine::AnimationCurve({{0, 1}, {0.8f, 1}, {1, 0}});

    auto* playerAnimator = worker->AddComponent<PlayerAnimator>();
    playerAnimator->_animator = animator;
    playerAnimator->_playerMovement = movement;
    playerAnimator->_hands = stack;
    playerAnimator->_runningParameter = engine::CharacterFigure::kSpeed;
    playerAnimator->_itemsInHandsParameter = engine::CharacterFigure::kCarry;
    playerAnimator->_moneyPayParameter = engine::CharacterFigure::kPay;
    playerAnimator->_moneySpawnStartPoint = &stackPoint->transform();
    playerAnimator->_startAnimationDelay = t.Number("worker", "payStartDelay", 0.25f);
    playerAnimator->_moneyBillSpawnInterval = t.Number("worker", "billInterval", 0.08f);
    playerAnimator->_oneBillMoveDuration = t.Number("worker", "billFlight", 0.3f);
    player->_playerAnimator = playerAnimator;

    const float fov = t.Number("worker", "fieldOfView", 50.0f);
    auto* stay =
        FollowCamera(engine, "StayCamera", worker->transform(), t.Number("worker", "cameraHeight", 11.0f),
                     t.Number("worker", "cameraBack", 8.5f), fov);
    auto* moving = FollowCamera(engine, "MovingCamera", worker->transform(),
                                t.Number("worker", "movingCameraHeight", 12.5f),
                                t.Number("worker", "movingCameraBack", 9.5f), fov);
    moving->gameObject().SetActive(false);
    auto* cameras = worker->AddComponent<MovementCamera>();
    cameras->_playerMovement = movement;
    cameras->_stayCamera = stay;
    cameras->_movingCamera = moving;
    return player;
}

}  // namespace hotel
