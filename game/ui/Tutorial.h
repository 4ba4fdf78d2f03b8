#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"
#include "game/places/ITutorial.h"

namespace engine {
class GameObject;
}

namespace hotel {

class GuestSpawner;
class Player;
class PlayerArrow;
class TutorialStep;

// Leads a new player through the first minutes along a chain of steps and holds the hotel's normal flow
// back until the chain ends; once ended it is stored as passed and never runs again.
class Tutorial : public engine::Behaviour, public engine::IInjectable, public ITutorial {
public:
    // Set in the scene.
    TutorialStep* _firstStep = nullptr;
    std::vector<engine::GameObject*> _hideOnTutorialStart;

    void Inject(engine::Injector& injector) override;
    void SetPlayer(hotel::Player* player) { _player = player; }
    void SetPlayerArrow(hotel::PlayerArrow* arrow) { _playerArrow = arrow; }
    void SetGuestSpawner(hotel::GuestSpawner* spawner) { GuestSpawner = spawner; }

    bool IsRunning() const override { return _isRunning; }
    hotel::Player* Player() const { return _player; }
    hotel::PlayerArrow* PlayerArrow() const { return _playerArrow; }

    void End();
    void HideAll() { ChangeActiveItems(false); }
    void ShowAll() { ChangeActiveItems(true); }
    // Both delete the save file and reload the scene: with the tutorial again, or with a clean hotel and
    // the tutorial passed.
    void ForceTutorial();
    void ResetAndSkipTutorial();

    hotel::GuestSpawner* GuestSpawner = nullptr;

protected:
    void Start() override;

private:
    void ChangeActiveItems(bool active);
    void ReloadScene();

    hotel::Player* _player = nullptr;
    hotel::PlayerArrow* _playerArrow = nullptr;
    bool _isRunning = false;
};

}  // namespace hotel
