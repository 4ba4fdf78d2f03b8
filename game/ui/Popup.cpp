/*
 * Switches the popup's object on and off and ties one pause of the game to it. Show takes the
 * pause; Hide or destruction gives it back, whichever comes first.
 */
#include "game/ui/Popup.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/haptics/IHapticService.h"
#include "game/core/PauseManager.h"

namespace hotel {

void Popup::Inject(engine::Injector& injector) {
    injector.Get(_hapticService);
}

engine::GameObject& Popup::ObjectToShow() {
    return gameObject();
}

void Popup::Show() {
    ObjectToShow().SetActive(true);
    if (_hapticService) _hapticService->Selection();
    if (!_pauseOnShow || _pausedOn) return;
    if (!PauseManager) {
        engine::Log::Error("Popup '" + name() + "' pauses on show but has no pause manager");
        return;
    }
    // Remembers the manager that was paused, so the same one is resumed even if the field changes.
    _pausedOn = PauseManager;
    PauseManager->Pause(this);
}

void Popup::Hide() {
    ObjectToShow().SetActive(false);
    ReleasePause();
}

void Popup::OnDestroy() {
    ReleasePause();
}

void Popup::ReleasePause() {
    if (!_pausedOn) return;
    hotel::PauseManager* manager = _pausedOn.get();
    // Cleared before resuming, so a call back into Hide from there finds no pause left to release.
    _pausedOn.Reset();
    manager->Resume(this);
}

}  // namespace hotel
