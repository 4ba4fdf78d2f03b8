/*
 * Feeds the character's speed to its navigation agent and picks idle or walk each frame from the
 * agent's velocity. The speed is pushed again on enabling, on an upgrade and when a multiplier
 * comes or goes. Freeze and ForceWalk set one shared flag that suspends the automatic choice until
 * UnFreeze or ForceStop clears it.
 */
#include "game/characters/NpcMovement.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/NpcAnimator.h"
#include "game/characters/Stack.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

namespace {

constexpr float TurnDuration = 0.2f;
constexpr float FacingReachedDegrees = 0.5f;

}  // namespace

void NpcMovement::Freeze() {
    if (_agent) _agent->SetIsStopped(true);
    _forcedAnimation = true;
}

void NpcMovement::UnFreeze() {
    if (_agent) _agent->SetIsStopped(false);
    _forcedAnimation = false;
}

void NpcMovement::ForceWalk() {
    _forcedAnimation = true;
    PlayWalk();
}

void NpcMovement::ForceStop() {
    _forcedAnimation = false;
    PlayIdle();
    if (_rotateRequire) TurnToFacing();
}

void NpcMovement::LookAtDestination(engine::Vector3 eulerAngles) {
    // The request is never cleared, so every later stop turns the character to the latest facing
    // given.
    _rotateRequire = true;
    _lookAt = eulerAngles;
}

void NpcMovement::OnEnable() {
    Movement::OnEnable();
    if (_speedFromUpgrade) {
        _subscribedModel = SpeedModel();
        _subscribedController = _upgradesController;
        if (_subscribedModel)
            _upgradedToken = _subscribedModel->Upgraded.Add([this] { RefreshAgentSpeed(); });
    }
    RefreshAgentSpeed();
}

void NpcMovement::OnDisable() {
    // The model is held by a plain pointer, so it may be touched only while the handle shows that
    // its owner still exists.
    if (_subscribedModel && _subscribedController) _subscribedModel->Upgraded.Remove(_upgradedToken);
    _subscribedModel = nullptr;
    _subscribedController = nullptr;
    _upgradedToken = {};
    Movement::OnDisable();
}

void NpcMovement::Update() {
    // Puts the rig back on its parent's origin each frame, whatever has moved it since.
    if (_rig) _rig->SetLocalPosition(engine::Vector3::zero());
    if (!_forcedAnimation && _agent) {
        // Compares squares: the limit of 1e-10 means that a speed below 0.00001 counts as
        // standing.
        if (_agent->velocity().sqrMagnitude() < ZeroSqr) {
            PlayIdle();
            if (_rotateRequire) TurnToFacing();
        } else {
            PlayWalk();
        }
    }
    if (_haveStack && _stack && _animator && _animator->Animator())
        _animator->Animator()->SetBool("HaveItemsInHand", _stack->ItemsCount() > 0);
}

void NpcMovement::RefreshAgentSpeed() {
    if (_agent) _agent->SetSpeed(Speed() * SpeedMultipliersAggregated());
}

void NpcMovement::PlayIdle() {
    if (_animator) _animator->Stop();
}

void NpcMovement::PlayWalk() {
    if (_animator) _animator->Walk();
}

void NpcMovement::TurnToFacing() {
    if (!_agent) return;
    engine::Transform& turned = _agent->transform();
    // One turn at a time: a tween already heading for this facing is left to finish instead of being
    // replaced every frame the character stands.
    if (_turnTween.IsActive() && _turnTarget == _lookAt) return;
    const engine::Quaternion target = engine::Quaternion::Euler(_lookAt);
    // Being close enough counts only when no turn is running. A turn towards another facing would
    // carry the character on past this one, so it is killed and replaced even when the angle is
    // already small.
    if (!_turnTween.IsActive() &&
        engine::Quaternion::Angle(turned.localRotation(), target) < FacingReachedDegrees)
        return;
    _turnTween.Kill();
    _turnTarget = _lookAt;
    _turnTween = engine().tweens().LocalRotate(turned, _lookAt, TurnDuration, engine::RotateMode::Fast);
}

}  // namespace hotel
