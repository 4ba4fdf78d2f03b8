/*
 * Changes a guest's look when it checks in to a place. OnCheckedIn picks the next variant, freezes
 * the guest and shrinks the old look; after a delay SpawnModel puts the new one in its place and
 * hands its animator, rig and ammo to the guest. Resume lets the guest walk again after a second
 * delay. _currentVariant and _nextGuestVariant carry the state between these steps.
 */
#include "game/guests/GuestModelSwapper.h"

#include "engine/di/IInstantiator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/NpcMovement.h"
#include "game/core/Timer.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestVariant.h"
#include "game/guests/GuestVariantFabric.h"

namespace hotel {

void GuestModelSwapper::Inject(engine::Injector& injector) {
    injector.TryGet(_timer);
    injector.TryGet(_instantiator);
}

void GuestModelSwapper::OnEnable() {
    _currentVariant = _startVariant;
    if (_guest) {
        // Kept as a handle so that OnDisable unsubscribes from this same guest, if it still
        // exists.
        _subscribedGuest = _guest;
        _checkedInToken = _guest->CheckedIn.Add([this](InteractablePlace& place) { OnCheckedIn(place); });
    }
}

void GuestModelSwapper::OnDisable() {
    if (_subscribedGuest) _subscribedGuest->CheckedIn.Remove(_checkedInToken);
    _subscribedGuest.Reset();
}

void GuestModelSwapper::OnCheckedIn(InteractablePlace& place) {
    _nextGuestVariant = _fabric ? _fabric->GetVariant(place) : nullptr;
    GuestVariant* current = _currentVariant.get();
    // No variant for this place, or no current look, means no swap; returning before Freeze leaves
    // the guest walking.
    if (!_nextGuestVariant || !current) return;
    // Checked before freezing, because without the timer nothing would call Resume later.
    if (!_timer) {
        engine::Log::Error("Guest model swapper '" + name() + "' has no timer; the guest keeps its look");
        return;
    }
    if (_guest && _guest->Movement()) _guest->Movement()->Freeze();
    engine().tweens().Scale(current->transform(), 0.0f, ShrinkDuration).SetLink(current->gameObject());
    if (_spawnParticle) {
        const engine::Vector3 at = (_particlePoint ? _particlePoint : &transform())->position();
        if (engine::GameObject* puff =
                engine().Instantiate(*_spawnParticle, at, engine::Quaternion::identity()))
            engine().Destroy(puff, ParticleLifetime);
    }
    // The callback holds a handle, not a bare pointer, since the guest may be destroyed during the
    // delay.
    engine::Handle<GuestModelSwapper> self(this);
    // The delay equals the shrink time, so the swap comes when the old look has shrunk to nothing.
    _timer->ExecuteWithDelay(
        [self] {
            if (self) self->SpawnModel();
        },
        ShrinkDuration);
}

void GuestModelSwapper::SpawnModel() {
    GuestVariant* old = _currentVariant.get();
    if (!_nextGuestVariant || !old) {
        // The guest is frozen by now, so each way out of this method has to lead to Resume.
        Resume();
        return;
    }
    engine::Transform* parent = _parent ? _parent : &transform();
    // The pose is read while the old look still exists, so the new one appears on the same spot,
    // facing the same way.
    const engine::Vector3 at = old->transform().position();
    const engine::Quaternion facing = old->transform().rotation();
    engine::GameObject* created = _instantiator
                                      ? _instantiator->Instantiate(*_nextGuestVariant, at, facing, parent)
                                      : engine().Instantiate(*_nextGuestVariant, at, facing, parent);
    GuestVariant* variant = created ? created->GetComponent<GuestVariant>() : nullptr;
    if (!variant) {
        engine::Log::Error("Guest variant '" + _nextGuestVariant->name() + "' makes no guest variant");
        if (created) engine().Destroy(created);
        // The old look was shrunk to 0 and stays in use, so it is made visible again.
        old->transform().SetLocalScale(engine::Vector3::one());
        Resume();
        return;
    }
    _currentVariant = variant;
    if (_guest) {
        if (NpcMovement* movement = _guest->Movement()) {
            // The movement gets the new animator and rig before the old look is destroyed, so it
            // is not left working with parts of a dead model.
            movement->SwapAnimator(variant->Animator());
            movement->SwapRig(&variant->transform());
        }
        _guest->SwapAmmo(variant->Ammo());
    }
    engine::Transform& grown = variant->transform();
    // The variant's own scale is saved before it is zeroed: a look made at 1.2 starts at 0 and
    // grows back to 1.2.
    const engine::Vector3 scale = grown.localScale();
    grown.SetLocalScale(engine::Vector3::zero());
    engine().tweens().Scale(grown, scale, GrowDuration).SetLink(variant->gameObject());
    engine().Destroy(&old->gameObject());
    engine::Handle<GuestModelSwapper> self(this);
    _timer->ExecuteWithDelay(
        [self] {
            if (self) self->Resume();
        },
        ResumeDelay);
}

// Undoes the Freeze from OnCheckedIn, after a finished swap as well as a failed one.
void GuestModelSwapper::Resume() {
    if (_guest && _guest->Movement()) _guest->Movement()->UnFreeze();
}

}  // namespace hotel
