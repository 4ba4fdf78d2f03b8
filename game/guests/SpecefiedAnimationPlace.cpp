/*
 * Starts and stops a named animation on the guest's visible model around its stay, then sends the
 * guest to the exit.
 */
#include "game/guests/SpecefiedAnimationPlace.h"

#include "engine/animation/Animator.h"
#include "game/characters/NpcAnimator.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestModelSwapper.h"
#include "game/guests/GuestVariant.h"

namespace hotel {

namespace {

// The animator of the guest's current look, where the place's triggers are meant to land.
engine::Animator* ModelAnimator(const Guest& guest) {
    // Any missing link in the chain gives null, and the callers then skip the trigger. The look is
    // fetched anew on each call, so the stop trigger reaches the model worn at that moment.
    GuestModelSwapper* swapper = guest.Model();
    GuestVariant* current = swapper ? swapper->Current() : nullptr;
    NpcAnimator* animator = current ? current->Animator() : nullptr;
    return animator ? animator->Animator() : nullptr;
}

}  // namespace

void SpecefiedAnimationPlace::OnPlaceGuest(Guest& guest) {
    guest.HideAmmo();
    if (engine::Animator* animator = ModelAnimator(guest)) animator->SetTrigger(_actionTrigger);
}

void SpecefiedAnimationPlace::OnRemoveGuest(Guest& guest) {
    if (engine::Animator* animator = ModelAnimator(guest)) animator->SetTrigger(_stopActionTrigger);
    guest.ShowAmmo();
    guest.MoveExit();
}

}  // namespace hotel
