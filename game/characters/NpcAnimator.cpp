/*
 * Switches bool states on an animator, skipping the call when the animator or the parameter name
 * is missing.
 */
#include "game/characters/NpcAnimator.h"

#include "engine/animation/Animator.h"

namespace hotel {

void NpcAnimator::Walk() {
    SetBool(_walkingParam);
}

void NpcAnimator::Stop() {
    if (_animator && !_walkingParam.empty()) _animator->SetBool(_walkingParam, false);
}

void NpcAnimator::SetBool(std::string_view param) {
    // Stop is virtual, so a subclass that overrides it also decides what is cleared here.
    Stop();
    if (_animator && !param.empty()) _animator->SetBool(param, true);
}

}  // namespace hotel
