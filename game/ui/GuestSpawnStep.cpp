/*
 * Entering the step spawns a guest and completes the step within the same call.
 */
#include "game/ui/GuestSpawnStep.h"

#include "engine/di/Injector.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestSpawner.h"

namespace hotel {

void GuestSpawnStep::Inject(engine::Injector& injector) {
    TutorialStep::Inject(injector);
    injector.TryGet(_guestSpawner);
}

std::string GuestSpawnStep::MissingTarget() const {
    return _guestSpawner ? std::string() : "guest spawner";
}

// The spawner must be set by now; a null guest is tolerated, and the tutorial still moves on.
void GuestSpawnStep::OnEnter() {
    if (Guest* guest = _guestSpawner->SpawnRandomGuest()) guest->MakeEndlessPatience();
    NextStep();
}

}  // namespace hotel
