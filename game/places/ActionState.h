#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "game/places/PlaceState.h"

namespace hotel {

class IActionPlace;
class InteractableState;
class IPlaceRequest;
class ITutorial;

// The in-use state of a place: the reserved guest stays `_interactableTime` seconds of unpaused time and
// may raise one request; a pending request and the running tutorial both pause the stay.
class ActionState : public PlaceState, public engine::IInjectable {
public:
    // Set in the scene.
    float _interactableTime = 0.0f;
    IActionPlace* _actionPlace = nullptr;
    InteractableState* _interactableState = nullptr;
    std::vector<IPlaceRequest*> _requests;
    float _timeToTryRequest = 0.0f;
    float _requestChance = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetTutorial(ITutorial* tutorial) { _tutorial = tutorial; }

    // The last request raised here, pending or not.
    IPlaceRequest* LastRequest() const { return _lastRequest; }
    IPlaceRequest* CurrentRequest() const { return _currentRequest; }
    float InteractTime() const { return _interactTime; }
    bool IsStateActive() const { return _isStateActive; }
    bool Available() const { return _interactTime <= _interactableTime; }

    // One attempt at raising a request; true when one was raised.
    bool TryRequest();

protected:
    void OnEnterPhase() override;
    void OnExitPhase() override;
    void Update() override;

private:
    engine::Routine RequestLoop();
    void StartRequest(IPlaceRequest& request);
    void OnRequestFinished();
    void ForgetCurrentRequest();
    bool AnyRequested() const;

    ITutorial* _tutorial = nullptr;
    IPlaceRequest* _currentRequest = nullptr;
    IPlaceRequest* _lastRequest = nullptr;
    engine::EventToken _doneToken;
    engine::EventToken _endToken;
    float _interactTime = 0.0f;
    bool _isStateActive = false;
    engine::RoutineHandle _requestRoutine;
    bool _reportedMissingPlace = false;
};

}  // namespace hotel
