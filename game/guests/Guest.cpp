/*
 * Drives a guest from arrival to departure, mostly by trigger contacts. Enabling sends it to the
 * queue, the desk's trigger starts the patience routine, and Populate sends it on to a place,
 * whose state trigger calls EnterState. MoveExit sends it out, and the spawner's trigger then
 * destroys it. The flags _reservedPlace, _located and _kicked record how far it has come and make
 * late or repeated contacts harmless.
 */
#include "game/guests/Guest.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/NpcAnimator.h"
#include "game/characters/NpcMovement.h"
#include "game/core/UpgradeIds.h"
#include "game/economy/UpgradesController.h"
#include "game/guests/ExitPoint.h"
#include "game/guests/GuestModelSwapper.h"
#include "game/guests/GuestSpawner.h"
#include "game/guests/GuestVariant.h"
#include "game/guests/Reception.h"
#include "game/guests/ReceptionQueue.h"
#include "game/places/InteractablePlace.h"
#include "game/places/InteractableState.h"

namespace hotel {

void Guest::Inject(engine::Injector& injector) {
    injector.TryGet(_upgradesController);
    injector.TryGet(Reception);
    injector.TryGet(_exit);
}

engine::Animator* Guest::Animator() const {
    // The look now worn wins; the movement's animator is the fallback when there is no swapper, no
    // current look or no animator on it.
    if (_modelSwapper)
        if (GuestVariant* current = _modelSwapper->Current())
            if (NpcAnimator* animator = current->Animator()) return animator->Animator();
    if (_movement && _movement->Animator()) return _movement->Animator()->Animator();
    return nullptr;
}

void Guest::OnEnable() {
    GoToReception();
}

void Guest::Start() {
    HideAngryEmotion();
}

void Guest::GoToReception() {
    ReceptionQueue* queue = Reception ? Reception->Queue() : nullptr;
    if (!queue) {
        engine::Log::Error("Guest '" + name() + "' has no reception queue to walk to");
        return;
    }
    WalkTo(queue->NextPoint(), "the reception queue");
}

bool Guest::WalkTo(engine::Vector3 destination, const char* what) {
    engine::NavMeshAgent* agent = _movement ? _movement->Agent() : nullptr;
    if (!agent) {
        engine::Log::Error("Guest '" + name() + "' has no navigation agent and cannot walk to " + what);
        return false;
    }
    // A false result is logged but changes no state, so callers such as Populate and MoveExit
    // carry on without a path.
    if (agent->SetDestination(destination)) return true;
    engine::Log::Error("Guest '" + name() + "' finds no path to " + what + " (" +
                       std::to_string(destination.x) + ", " + std::to_string(destination.y) + ", " +
                       std::to_string(destination.z) + ")");
    return false;
}

void Guest::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.GetComponent<hotel::Reception>()) {
        // A guest on its way out may cross the desk's trigger; it must not take the desk from the next guest.
        if (!_reservedPlace && !_kicked && !_checkInWait.running())
            _checkInWait = StartRoutine(WaitForCheckIn());
    } else if (InteractableState* state = object.GetComponent<InteractableState>()) {
        // A refused entry leaves the guest unlocated, so a later contact can try again.
        EnterState(*state);
    } else if (object.GetComponent<GuestSpawner>()) {
        // The kicked check lets a guest that is not leaving touch the spawner's trigger without
        // being removed.
        if (_kicked) engine().Destroy(&gameObject());
    }
}

engine::Routine Guest::WaitForCheckIn() {
    StartCheckIn.Invoke(*this);
    // Check-in is tried at once, so a guest may already have a place before its patience starts to
    // run.
    if (Reception) Reception->TryToCheckIn(*this);
    float patience = 0.0f;
    if (_upgradesController)
        patience = _upgradesController->GetValue(UpgradeIds::GuestCheckInPatience);
    else
        engine::Log::Error("Guest '" + name() + "' has no upgrades controller; its check-in patience is 0");
    float waited = 0.0f;
    // With patience 0 the loop is skipped, which also avoids the division below, and a guest
    // without a place leaves at once. The loop does not end when a place is given;
    // NoAvailablePlace then does nothing for that guest.
    while (waited < patience) {
        co_await engine::NextFrame{};
        // Time stands still while a check-in is under way or patience is endless, but progress is
        // still reported.
        if (!_waitToCheckIn && !_timerLocked) waited += engine().time().deltaTime();
        // The remaining share: 2.5 seconds waited out of 10 reports 0.75.
        ProgressChanged.Invoke(1.0f - waited / patience);
    }
    NoAvailablePlace();
}

// A guest already sent away (pushed out of a full queue) leaves as it was sent, without a late angry face.
void Guest::NoAvailablePlace() {
    if (_reservedPlace || _kicked) return;
    AngryEmotion();
    MoveExit();
}

void Guest::Populate(InteractablePlace& place) {
    // Destination and reservation are set before the events, so listeners to Populated already see
    // HasPlace as true.
    _destination = &place;
    _reservedPlace = true;
    Populated.Invoke(*this);
    WalkTo(place.transform().position(), ("the place '" + place.Id() + "'").c_str());
    // Raised after the walk has been ordered; the model swapper answers it by freezing the
    // movement and changing the look.
    CheckedIn.Invoke(place);
}

void Guest::EnterState(InteractableState& state) {
    // _located is never cleared, so a guest enters one state in its lifetime.
    if (_located) return;
    if (!state.TryEnter(this)) return;
    Located.Invoke();
    _located = true;
}

void Guest::MoveExit() {
    engine::NavMeshAgent* agent = _movement ? _movement->Agent() : nullptr;
    // ActionPlace may have switched the agent off during a stay, and walking needs it on.
    if (agent) agent->SetEnabled(true);
    WalkToExit.Invoke(*this);
    if (_exit)
        WalkTo(_exit->transform().position(), "the exit");
    else
        engine::Log::Error("Guest '" + name() + "' has no exit point to leave through");
    // Set last, so WalkToExit listeners still see IsKicked as false. From here on the guest cannot
    // be populated, and the spawner's trigger may destroy it.
    _kicked = true;
}

void Guest::AngryEmotion() {
    if (_angryEmojiView) _angryEmojiView->SetActive(true);
}

void Guest::HideAngryEmotion() {
    if (_angryEmojiView) _angryEmojiView->SetActive(false);
}

void Guest::HideAmmo() {
    SetAmmoActive(false);
}

void Guest::ShowAmmo() {
    SetAmmoActive(true);
}

void Guest::SwapAmmo(const std::vector<engine::GameObject*>& ammo) {
    // Replaces the list without hiding or showing anything; later HideAmmo and ShowAmmo calls act
    // on the new items.
    _ammo.assign(ammo.begin(), ammo.end());
}

void Guest::SetAmmoActive(bool active) {
    for (const engine::Handle<engine::GameObject>& item : _ammo)
        if (item) item->SetActive(active);
}

}  // namespace hotel
