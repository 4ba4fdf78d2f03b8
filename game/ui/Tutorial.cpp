/*
 * Starts, ends and resets the tutorial. Start hands control to the first step or, when the save
 * says the tutorial is passed, goes straight to End. End therefore also opens the hotel on an
 * ordinary launch: it lets the player interact, starts the guests and shows the hidden items.
 */
#include "game/ui/Tutorial.h"

#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Player.h"
#include "game/core/SaveId.h"
#include "game/guests/GuestSpawner.h"
#include "game/ui/PlayerArrow.h"
#include "game/ui/TutorialStep.h"

namespace hotel {

void Tutorial::Inject(engine::Injector& injector) {
    injector.Get(_player);
    injector.TryGet(_playerArrow);
    injector.TryGet(GuestSpawner);
}

void Tutorial::Start() {
    if (engine().saves().Load<bool>(std::string(SaveId::IsTutorialPassed), false)) {
        End();
        return;
    }
    // Set before the first step is entered, since TutorialStep::Enter does nothing while the
    // tutorial is not running.
    _isRunning = true;
    ChangeActiveItems(false);
    if (_player) _player->DisableInteract();
    if (!_firstStep) {
        engine::Log::Error("Tutorial '" + name() + "' has no first step; it ends at once");
        End();
        return;
    }
    _firstStep->Enter();
}

void Tutorial::End() {
    _isRunning = false;
    if (_player) {
        _player->EnableInteract();
        _player->SetZoneDestination(nullptr);
    }
    if (_playerArrow) _playerArrow->ReceiveDestination();
    engine().saves().Save(std::string(SaveId::IsTutorialPassed), true);
    if (GuestSpawner) GuestSpawner->StartSpawn();
    ChangeActiveItems(true);
}

void Tutorial::ForceTutorial() {
    // The passed flag goes with the rest, so Start runs the chain again after the reload.
    engine().saves().DeleteAll();
    ReloadScene();
}

void Tutorial::ResetAndSkipTutorial() {
    // The deletion comes before End, which saves the passed flag; the other way round the flag
    // would be lost and the tutorial would run again.
    engine().saves().DeleteAll();
    End();
    ReloadScene();
}

void Tutorial::ChangeActiveItems(bool active) {
    for (engine::GameObject* item : _hideOnTutorialStart)
        if (item) item->SetActive(active);
}

void Tutorial::ReloadScene() {
    engine().LoadScene(engine().activeScene().name());
}

}  // namespace hotel
