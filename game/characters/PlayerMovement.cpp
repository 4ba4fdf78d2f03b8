/*
 * Turns stick or axis input into controller steps and model rotation each frame, except while a
 * scripted move owns the worker. MoveWithAnimation raises _overrideInput and starts the
 * ScriptedMove routine, which writes the transform directly with the controller off.
 * EndScriptedMove then gives control back, whether the move finished or OnDisable cut it short.
 * Both modes write _currentInput, so code that reads it sees walking and scripted motion alike.
 */
#include "game/characters/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/characters/Player.h"

namespace hotel {

namespace {

constexpr float DeadZone = 0.05f;

}  // namespace

// A reading of exactly 0.05 still counts as dead. For example (0.3, -0.6) becomes (0.5, 0, -1),
// while (0.03, 0.5) becomes (0, 0, 1). A full diagonal gives (1, 0, 1), so the result can be
// longer than 1.
engine::Vector3 PlayerMovement::StickToInput(float horizontal, float vertical) {
    float h = std::fabs(horizontal) <= DeadZone ? 0.0f : horizontal;
    float v = std::fabs(vertical) <= DeadZone ? 0.0f : vertical;
    const float larger = std::max(std::fabs(h), std::fabs(v));
    // With both axes dead, larger is 0 and the division below would yield NaN.
    if (!(larger > 0.0f) || !std::isfinite(larger)) return engine::Vector3::zero();
    return {h / larger, 0.0f, v / larger};
}

// The colliding parts are off only while the transform jumps. All three end up enabled whatever
// their earlier state; during a scripted move, Update and FixedUpdate switch the controller off
// again.
void PlayerMovement::Move(const engine::Transform& target) {
    if (_boxCollider) _boxCollider->SetEnabled(false);
    if (_rigidbody) _rigidbody->SetDetectCollisions(false);
    if (_characterController) _characterController->SetEnabled(false);
    engine::Transform& moved = _characterController ? _characterController->transform() : transform();
    moved.SetPositionAndRotation(target.position(), target.rotation());
    if (_boxCollider) _boxCollider->SetEnabled(true);
    if (_rigidbody) _rigidbody->SetDetectCollisions(true);
    if (_characterController) _characterController->SetEnabled(true);
}

void PlayerMovement::Rotate(const engine::Transform& point) {
    if (!_model) return;
    engine::Vector3 direction = point.position() - _model->position();
    direction.y = 0.0f;
    // A point straight above or below the model leaves no horizontal direction to look along, so
    // the model keeps its rotation.
    if (direction.sqrMagnitude() < ZeroSqr) return;
    _model->SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
}

void PlayerMovement::MoveWithAnimation(engine::Vector3 destination, float duration, bool canInteract,
                                       float speedRatio) {
    // A new scripted move replaces one still running rather than fighting it for the controller.
    if (_scriptedMove) StopRoutine(_scriptedMove);
    // Stands in as forward motion until the routine writes its first value from the speed curve.
    _currentInput = {0.0f, 0.0f, speedRatio};
    _overrideInput = true;
    if (!canInteract && _player) _player->DisableInteractForSeconds(this, duration);
    _scriptedMove = StartRoutine(ScriptedMove(destination, duration, speedRatio));
}

void PlayerMovement::Update() {
    // Returning before ReadInput keeps the scripted _currentInput, and also means IsMovingChanged
    // is not raised until normal control resumes.
    if (_overrideInput) {
        if (_characterController) _characterController->SetEnabled(false);
        return;
    }
    ReadInput();

    const bool moving = _currentInput.sqrMagnitude() >= ZeroSqr;
    if (moving != _isMoving) {
        _isMoving = moving;
        IsMovingChanged.Invoke(moving);
    }
    if (moving && _model)
        _model->SetRotation(engine::Quaternion::LookRotation(_currentInput, engine::Vector3::up()));

    if (!_characterController) {
        if (!_reportedMissingController) {
            _reportedMissingController = true;
            engine::Log::Error("PlayerMovement on '" + name() +
                               "' has no character controller; the worker cannot walk");
        }
        return;
    }
    if (!_characterController->isActiveAndEnabled()) return;
    const float k = SpeedMultipliersAggregated() * Speed() * engine().time().deltaTime();
    // Falling uses the same factor as walking and does not accelerate: with k = 0.06 and input (1,
    // 0, 0.5), an airborne worker moves by (0.06, -0.06, 0.03).
    const float fall = _characterController->isGrounded() ? 0.0f : -1.0f;
    _characterController->Move({_currentInput.x * k, fall * k, _currentInput.z * k});
}

void PlayerMovement::FixedUpdate() {
    if (_overrideInput && _characterController) _characterController->SetEnabled(false);
}

void PlayerMovement::OnDisable() {
    // Routines die with the object; a scripted move cut short must not leave the worker frozen.
    if (_scriptedMove) StopRoutine(_scriptedMove);
    // The flag is still set only if the routine did not reach its own end, so the controller has
    // to be re-enabled here.
    if (_overrideInput) EndScriptedMove();
    Movement::OnDisable();
}

void PlayerMovement::ReadInput() {
    _currentInput =
        _joystick ? StickToInput(_joystick->Horizontal(), _joystick->Vertical()) : engine::Vector3::zero();
    // The input axes are a fallback for an idle or absent joystick, and are used raw, without the
    // dead zone or scaling.
    if (_currentInput.sqrMagnitude() < ZeroSqr) {
        const engine::Input& input = engine().input();
        _currentInput = {input.GetAxis("Horizontal"), 0.0f, input.GetAxis("Vertical")};
    }
}

engine::Routine PlayerMovement::ScriptedMove(engine::Vector3 destination, float duration, float speedRatio) {
    if (_characterController) _characterController->SetEnabled(false);
    engine::Transform& moved = _characterController ? _characterController->transform() : transform();
    const engine::Vector3 start = moved.position();
    const engine::Vector3 offset = destination - start;
    float elapsed = 0.0f;
    // The last step may overshoot: with a duration of 0.5 and frames of 0.2, t runs 0.4, 0.8, 1.2,
    // so both curves are evaluated past 1. A duration of 0 skips the loop and never divides.
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine().time().deltaTime();
        const float t = elapsed / duration;
        moved.SetPosition(start + offset * _moveAnimationCurve.Evaluate(t));
        _currentInput = {0.0f, 0.0f, _speedAnimationCurve.Evaluate(t) * speedRatio};
    }
    EndScriptedMove();
}

void PlayerMovement::EndScriptedMove() {
    _currentInput = engine::Vector3::zero();
    if (_characterController) _characterController->SetEnabled(true);
    _overrideInput = false;
    _scriptedMove = {};
}

}  // namespace hotel
