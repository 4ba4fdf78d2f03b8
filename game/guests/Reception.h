#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/places/Interactable.h"

namespace engine {
class GameObject;
}

namespace hotel {

class Guest;
class ICheckInHelper;
class InteractablePlace;
class InteractablePlayerZone;
class MessagePopup;
class MoneyStack;
class ReceptionQueue;
class UpgradesController;

// The desk: it holds the guest standing at its head of the queue and checks it in to the first free place
// of the hotel, paying the check-in price into the desk's pile. The worker checks in by standing in the
// desk's zone; a hired receptionist does it by itself, and while one works the worker cannot.
class Reception : public engine::Behaviour, public Interactable, public engine::IInjectable {
public:
    // Set in the scene.
    ReceptionQueue* _receptionQueue = nullptr;
    MoneyStack* _moneyStack = nullptr;
    ICheckInHelper* _helper = nullptr;
    std::vector<InteractablePlace*> _interactablePlaces;
    MessagePopup* _messagePopup = nullptr;
    InteractablePlayerZone* _checkInZone = nullptr;
    engine::GameObject* _highlight = nullptr;

    engine::Event<Guest&> GuestArrived;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }

    ReceptionQueue* Queue() const { return _receptionQueue; }
    Guest* GuestToCheckIn() const { return _guestToCheckIn.get(); }

    void TryToCheckIn(Guest& guest);
    bool CanCheckIn(bool showMessages);
    void CheckIn(bool showMessage);
    // The first free place in the offered order, or null.
    InteractablePlace* FirstFreePlace() const;

    void Interact(InteractableCharacter& character) override;
    bool CanInteract(InteractableCharacter& player) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Watched {
        engine::Handle<Guest> guest;
        engine::EventToken token;
    };
    void OnGuestMoveToExit(Guest& guest);
    void OnZoneProgress(float progress);
    bool HelperEmployed() const;

    UpgradesController* _upgradesController = nullptr;
    engine::Handle<Guest> _guestToCheckIn;
    std::vector<Watched> _watched;
    engine::Handle<InteractablePlayerZone> _subscribedZone;
    engine::EventToken _progressToken;
};

}  // namespace hotel
