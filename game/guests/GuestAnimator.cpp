/*
 * Turns walking, standing and gym triggers into animator parameters. Walk and Stop run the base
 * behaviour first and then set the parameters, while a subscription to the animator's triggers,
 * held from enable to disable, switches the exercise pose.
 */
#include "game/guests/GuestAnimator.h"

#include "engine/animation/Animator.h"
#include "game/characters/NpcMovement.h"

namespace hotel {

void GuestAnimator::Walk() {
    NpcAnimator::Walk();
    if (!_animator) return;
    // A forced walk gives speed 0 with the run flag on; an ordinary walk gives speed 1 with it
    // off.
    const bool onTheSpot = Forced();
    _animator->SetFloat(_speedParam, onTheSpot ? 0.0f : 1.0f);
    // An empty parameter name means the look has no such pose, so nothing is set.
    if (!_runParam.empty()) _animator->SetBool(_runParam, onTheSpot);
    if (!_restParam.empty()) _animator->SetBool(_restParam, false);
}

bool GuestAnimator::Forced() const {
    const NpcMovement* movement = GetComponentInParent<NpcMovement>();
    return movement && movement->IsAnimationForced();
}

void GuestAnimator::Stop() {
    NpcAnimator::Stop();
    if (!_animator) return;
    _animator->SetFloat(_speedParam, 0.0f);
    if (!_runParam.empty()) _animator->SetBool(_runParam, false);
    if (!_restParam.empty()) _animator->SetBool(_restParam, true);
}

void GuestAnimator::OnEnable() {
    // The flag keeps a repeated enable from subscribing twice, which would lose the first token.
    if (!_animator || _subscribed) return;
    _triggeredToken = _animator->triggered.Add([this](int, const std::string& name) { OnTriggered(name); });
    _subscribed = true;
}

void GuestAnimator::OnDisable() {
    if (_subscribed && _animator) _animator->triggered.Remove(_triggeredToken);
    _subscribed = false;
}

void GuestAnimator::OnTriggered(const std::string& trigger) {
    if (trigger == _startExerciseTrigger) {
        // The trigger is consumed and a lasting bool takes its place, so the pose holds until the
        // stop trigger arrives.
        _animator->ResetTrigger(trigger);
        _animator->SetBool(_exerciseParam, true);
    } else if (trigger == _stopExerciseTrigger) {
        _animator->ResetTrigger(trigger);
        _animator->SetBool(_exerciseParam, false);
    }
}

}  // namespace hotel
