#pragma once

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"
#include "game/core/IProgressible.h"
#include "game/places/IPlaceRequest.h"
#include "game/places/Interactable.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class InteractableCharacterZone;
class Item;
class SignalHub;

// A service a place asks for: a character carries the required item into the request's zone and hands it
// over there. The same component serves every stay of its place; it is closed or open, never saved.
class Request : public engine::Behaviour,
                public Interactable,
                public IPlaceRequest,
                public IProgressible,
                public engine::IInjectable {
public:
    // Set in the scene.
    bool _requestOnStart = false;
    const engine::Template* _requiredItem = nullptr;
    hotel::InteractableCharacterZone* _interactableCharacterZone = nullptr;
    engine::Transform* _makeRequestPoint = nullptr;
    engine::Transform* UseItemPoint = nullptr;

    engine::Event<> Requested;

    void Inject(engine::Injector& injector) override;
    void SetSignalHub(SignalHub* hub) { _signalHub = hub; }

    // The item kind that serves the request, read from its template; null (logged once) when unset.
    const Item* RequiredItem() const;
    void SetRequiredItem(const engine::Template* item) { _requiredItem = item; }
    hotel::InteractableCharacterZone* InteractableCharacterZone() const { return _interactableCharacterZone; }
    engine::Transform* MakeRequestPoint() const { return _makeRequestPoint; }
    bool IsInteractable() const { return _interactable; }

    bool IsRequested() const override { return _isRequested; }
    RequestStatus Status() const override { return _status; }
    bool CanRequest() override { return true; }
    engine::GameObject& RequestObject() override { return gameObject(); }
    void MakeRequest() override;

    void Interact(InteractableCharacter& character) override;
    bool CanInteract(InteractableCharacter& player) override;
    virtual float Reward() const { return 0.0f; }

    // Closes the request; with `changeStatus` it ends as cancelled.
    void Cancel(bool changeStatus);
    // Closes the request as served.
    void Complete();
    void EnableInteract() { _interactable = true; }
    void DisableInteract() { _interactable = false; }

protected:
    void Awake() override;
    void Start() override;

    virtual void OnUseItem() = 0;
    virtual void OnRequest() = 0;
    virtual void OnCancel() {}
    virtual void OnDone() {}

    SignalHub* Hub() const;
    // The zone's occupancy; false without a zone.
    bool IsCharacterInZone() const;

private:
    SignalHub* _signalHub = nullptr;
    bool _interactable = true;
    bool _isRequested = false;
    RequestStatus _status = RequestStatus::Requesting;
    mutable bool _reportedMissingItem = false;
    mutable bool _reportedMissingHub = false;
    mutable bool _reportedMissingZone = false;
};

}  // namespace hotel
