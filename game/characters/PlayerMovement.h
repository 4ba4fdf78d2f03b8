#pragma once

#include "engine/events/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/characters/Movement.h"

namespace engine {
class BoxCollider;
class CharacterController;
class FloatingJoystick;
class Rigidbody;
class Transform;
}  // namespace engine

namespace hotel {

class Player;

// Walks the worker under the on-screen joystick through its character controller, turns only the visible
// model, and plays scripted moves along curves (leaving the elevator, for instance).
class PlayerMovement : public Movement {
public:
    // Set in the scene.
    Player* _player = nullptr;
    engine::CharacterController* _characterController = nullptr;
    engine::BoxCollider* _boxCollider = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
    engine::FloatingJoystick* _joystick = nullptr;
    engine::Transform* _model = nullptr;
    engine::AnimationCurve _moveAnimationCurve;
    engine::AnimationCurve _speedAnimationCurve;

    engine::Event<bool> IsMovingChanged;

    bool IsMoving() const { return _isMoving; }
    engine::CharacterController* Controller() const { return _characterController; }
    // x is right, z forward, y always 0. A joystick deflection gives full speed along its dominant axis.
    engine::Vector3 CurrentInput() const { return _currentInput; }
    bool IsInputOverridden() const { return _overrideInput; }

    // Teleports to the target's position and rotation.
    void Move(const engine::Transform& target);
    // Turns the model to face the point horizontally.
    void Rotate(const engine::Transform& point);
    void MoveWithAnimation(engine::Vector3 destination, float duration, bool canInteract, float speedRatio);

    // The joystick reading as movement input: a dead zone per axis, then scaled so that the larger axis is 1.
    static engine::Vector3 StickToInput(float horizontal, float vertical);

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void ReadInput();
    engine::Routine ScriptedMove(engine::Vector3 destination, float duration, float speedRatio);
    void EndScriptedMove();

    bool _isMoving = false;
    bool _overrideInput = false;
    engine::Vector3 _currentInput;
    engine::RoutineHandle _scriptedMove;
    bool _reportedMissingController = false;
};

}  // namespace hotel
