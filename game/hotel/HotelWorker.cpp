/*
 * Assembles the player's worker in code: a root object with collision, movement, carrying and
 * animation components, a child model with the figure, an on-screen joystick under the HUD and two
 * follow cameras. Build creates each part and then connects them by plain pointers, with sizes,
 * timings and colours taken from the Worker tunables. PlayerMovement is the hub: the stack, the
 * animator and the camera switch all refer to it. The carry point starts on the model and is moved
 * to the figure's hands later, in Start.
 */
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
    // If the figure has no hands, the stack point stays where Build put it on the model. Otherwise
    // the tuned position is replaced by one 5 cm above the hands.
    void Start() override {
        if (_stackPoint && _figure && _figure->hands()) {
            _stackPoint->SetParent(_figure->hands(), false);
            _stackPoint->SetLocalPosition({0, 0.05f, 0});
        }
    }
};

// `back` is a distance, negated to place the camera on the -z side, towards the street. With the
// default 19 up and 13 back it sits about 23 m from the target and looks down at roughly 56
// degrees.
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

Player* HotelWorker::Build(engine::Engine& engine, const HotelTunables& tunables, engine::Transform& hud) {
    const HotelTunables::Worker& t = tunables.worker;
    engine::GameObject* worker = engine.CreateGameObject("Worker");
    worker->transform().SetPosition(t.start);
    engine::GameObject* model = engine.CreateGameObject("Model", &worker->transform());
    auto* animator = model->AddComponent<engine::Animator>();
    auto* figure = model->AddComponent<engine::CharacterFigure>();
    figure->SetColors(t.shirt, t.skin, t.trousers);

    // The worker's origin is at the feet, so the shapes are centred half a height up: 1.8 m gives
    // a centre at 0.9 and a span from 0 to 1.8.
    const engine::Vector3 middle(0, t.height * 0.5f, 0);
    auto* controller = worker->AddComponent<engine::CharacterController>(t.radius, t.height, middle);
    // The box encloses the controller's capsule, 0.7 m wide for a radius of 0.35. As a trigger it
    // reports overlaps without blocking, while the kinematic, gravity-free body leaves movement to
    // code rather than to physics forces.
    auto* box = worker->AddComponent<engine::BoxCollider>(
        engine::Vector3(t.radius * 2, t.height, t.radius * 2), middle);
    box->SetIsTrigger(true);
    auto* body = worker->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);

    auto* player = worker->AddComponent<Player>();
    auto* movement = worker->AddComponent<PlayerMovement>();
    engine::GameObject* stackPoint = engine.CreateGameObject("StackPoint", &model->transform());
    stackPoint->transform().SetLocalPosition(t.stackPoint);
    auto* stack = worker->AddComponent<Stack>();
    stack->_startStackPoint = &stackPoint->transform();
    stack->_duration = t.itemFlight;
    stack->_yOffset = t.itemArc;
    // The curve is 0 at both ends and 1 halfway, so a height scaled by it leaves and lands without
    // a jump.
    stack->_curve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    stack->_movement = movement;
    auto* hands = worker->AddComponent<StackOnHands>();
    hands->_stackPoint = &stackPoint->transform();
    hands->_figure = figure;

    player->_stack = stack;
    player->_handCapacity.Text = std::string(UpgradeIds::HandCapacity);
    player->_movement = movement;

    // The joystick belongs to the HUD, not to the worker, so the movement component points to an
    // object outside its own hierarchy.
    engine::RectTransform* stick = engine::RectTransform::Create(engine, "Joystick", &hud);
    auto* joystick = stick->gameObject().AddComponent<engine::FloatingJoystick>();
    joystick->SetRadius(t.joystickRadius);
    movement->_speedSelect.Text = std::string(UpgradeIds::MovementSpeed);
    movement->_player = player;
    movement->_characterController = controller;
    movement->_boxCollider = box;
    movement->_rigidbody = body;
    movement->_joystick = joystick;
    movement->_model = &model->transform();
    movement->_moveAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Keyed at full value up to 0.8 of the range, then down to zero at the end.
    movement->_speedAnimationCurve = engine::AnimationCurve({{0, 1}, {0.8f, 1}, {1, 0}});

    auto* playerAnimator = worker->AddComponent<PlayerAnimator>();
    playerAnimator->_animator = animator;
    playerAnimator->_playerMovement = movement;
    playerAnimator->_hands = stack;
    playerAnimator->_runningParameter = engine::CharacterFigure::kSpeed;
    playerAnimator->_itemsInHandsParameter = engine::CharacterFigure::kCarry;
    playerAnimator->_moneyPayParameter = engine::CharacterFigure::kPay;
    // Shares the stack's own transform. StackOnHands reparents that same transform, so the bills'
    // start point moves to the hands with it and needs no update.
    playerAnimator->_moneySpawnStartPoint = &stackPoint->transform();
    playerAnimator->_startAnimationDelay = t.payStartDelay;
    playerAnimator->_moneyBillSpawnInterval = t.billInterval;
    playerAnimator->_oneBillMoveDuration = t.billFlight;
    player->_playerAnimator = playerAnimator;

    auto* stay =
        FollowCamera(engine, "StayCamera", worker->transform(), t.cameraHeight, t.cameraBack, t.fieldOfView);
    auto* moving = FollowCamera(engine, "MovingCamera", worker->transform(), t.movingCameraHeight,
                                t.movingCameraBack, t.fieldOfView);
    // With the moving camera off, the stay camera is the active one of the pair at the start. Both
    // follow the worker's root, so changes to the model's own transform do not shift their target.
    moving->gameObject().SetActive(false);
    auto* cameras = worker->AddComponent<MovementCamera>();
    cameras->_playerMovement = movement;
    cameras->_stayCamera = stay;
    cameras->_movingCamera = moving;
    return player;
}

}  // namespace hotel
