#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/core/IProgressible.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace hotel {

class ExitPoint;
class GuestModelSwapper;
class InteractablePlace;
class InteractableState;
class NpcMovement;
class Reception;
class UpgradesController;

// One customer of the hotel: it walks to the reception queue, waits at the desk with a patience that runs
// down while nobody checks it in, walks to the place it was given, stays there as long as the place keeps
// it, and walks out through the exit, where the spawner's trigger removes it. ProgressChanged reports the
// remaining check-in patience, 1 down to 0.
class Guest : public engine::Behaviour, public IProgressible, public engine::IInjectable {
public:
    // Set in the template.
    NpcMovement* _movement = nullptr;
    engine::GameObject* _angryEmojiView = nullptr;
    std::vector<engine::Handle<engine::GameObject>> _ammo;
    GuestModelSwapper* _modelSwapper = nullptr;

    // Injected.
    hotel::Reception* Reception = nullptr;

    engine::Event<Guest&> StartCheckIn;
    engine::Event<Guest&> Populated;
    engine::Event<InteractablePlace&> CheckedIn;
    engine::Event<> Located;
    engine::Event<Guest&> WalkToExit;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }
    void SetReception(hotel::Reception* reception) { Reception = reception; }
    void SetExit(ExitPoint* exit) { _exit = exit; }

    NpcMovement* Movement() const { return _movement; }
    GuestModelSwapper* Model() const { return _modelSwapper; }
    // The animator of the model now shown, or of the movement when the guest has no swapper.
    engine::Animator* Animator() const;
    bool WasLocated() const { return _located; }
    bool HasPlace() const { return _reservedPlace; }
    bool IsKicked() const { return _kicked; }
    bool IsWaitingToCheckIn() const { return _waitToCheckIn; }
    bool HasEndlessPatience() const { return _timerLocked; }
    InteractablePlace* Destination() const { return _destination.get(); }
    const std::vector<engine::Handle<engine::GameObject>>& Ammo() const { return _ammo; }

    void GoToReception();
    void MakeEndlessPatience() { _timerLocked = true; }
    void StartWaitToCheckIn() { _waitToCheckIn = true; }
    void StopWaitToCheckIn() { _waitToCheckIn = false; }
    bool CanPopulate() const { return !_kicked; }
    void Populate(InteractablePlace& place);
    void EnterState(InteractableState& state);
    void NoAvailablePlace();
    void MoveExit();
    // Sends the navigation agent towards `destination`; false (logged, naming the guest) without a path.
    bool WalkTo(engine::Vector3 destination, const char* what);

    void AngryEmotion();
    void HideAngryEmotion();
    void HideAmmo();
    void ShowAmmo();
    void SwapAmmo(const std::vector<engine::GameObject*>& ammo);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine WaitForCheckIn();
    void SetAmmoActive(bool active);

    UpgradesController* _upgradesController = nullptr;
    ExitPoint* _exit = nullptr;
    engine::Handle<InteractablePlace> _destination;
    bool _reservedPlace = false;
    bool _located = false;
    bool _kicked = false;
    bool _timerLocked = false;
    bool _waitToCheckIn = false;
    engine::RoutineHandle _checkInWait;
};

}  // namespace hotel
