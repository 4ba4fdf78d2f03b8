/*
 * Runs a hired receptionist as two timed loops that both call the same reception. Hiring stops any
 * leftover loops, starts new ones and swaps the porter's material. Dismissal swaps the material
 * back and stops no loop: each one looks at the employed flag between its rounds and ends by
 * itself.
 */
#include "game/economy/CheckInHelper.h"

#include "engine/events/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/NpcMovement.h"
#include "game/guests/Reception.h"

namespace hotel {

void CheckInHelper::Start() {
    if (!_reception)
        engine::Log::Error("CheckInHelper '" + name() + "' has no reception; it checks nobody in");
    ShowPorter(_availableToBuyMaterial);
    // Comes last because the base start may employ at once; the idle material set after that would
    // cover the action one.
    Helper::Start();
}

void CheckInHelper::OnEmploy() {
    // A new employment right after the last one must not add loops to those still waiting.
    StopRoutine(_firstLoop);
    StopRoutine(_secondLoop);
    _firstLoop = StartRoutine(CheckInLoop(_startCheckInDelay));
    WalkTo(_activePosition, "place behind the desk");
    if (Movement()) Movement()->LookAtDestination({0, 0, 0});
    ShowPorter(_actionMaterial);
    _secondLoop = StartRoutine(CheckInLoop(0.0f));
}

void CheckInHelper::OnDismiss() {
    if (Movement()) Movement()->LookAtDestination({0, 0, 0});
    ShowPorter(_availableToBuyMaterial);
}

engine::Routine CheckInHelper::CheckInLoop(float extraWait) {
    while (IsEmployed()) {
        co_await engine::WaitForSeconds{_checkInDelay + extraWait};
        if (_reception && _reception->GuestToCheckIn()) _reception->CheckIn(false);
    }
}

void CheckInHelper::ShowPorter(const std::shared_ptr<engine::Material>& material) {
    if (_porter && material) _porter->SetSharedMaterial(material);
}

}  // namespace hotel
