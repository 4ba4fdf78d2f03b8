/*
 * Runs a guest's stay from entering the phase to leaving it. Entering resets the clock, starts the
 * request routine and hands the guest to the action place; each update advances the clock unless a
 * request or the tutorial holds it, and passing the limit ends the phase. Leaving undoes the rest:
 * routine, event subscriptions and guest placement.
 */
#include "game/places/ActionState.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "game/places/IActionPlace.h"
#include "game/places/IPlaceRequest.h"
#include "game/places/ITutorial.h"
#include "game/places/InteractableState.h"

namespace hotel {

void ActionState::Inject(engine::Injector& injector) {
    injector.Get(_tutorial);
}

void ActionState::OnEnterPhase() {
    _isStateActive = true;
    _interactTime = 0.0f;
    _requestRoutine = StartRoutine(RequestLoop());
    Guest* guest = _interactableState ? _interactableState->CurrentGuest() : nullptr;
    if (_actionPlace && guest) {
        _actionPlace->PlaceGuest(*guest);
    } else if (!_actionPlace && !_reportedMissingPlace) {
        _reportedMissingPlace = true;
        engine::Log::Error("ActionState '" + name() +
                           "' has no action place; its guests stay where they are");
    }
}

void ActionState::Update() {
    if (!_isStateActive) return;
    // A request in the list that is open pauses the clock even if this state did not raise it.
    if (!AnyRequested() && !(_tutorial && _tutorial->IsRunning()))
        _interactTime += engine().time().deltaTime();
    if (_interactTime > _interactableTime) ExitPhase();
}

// The wait comes first, so no attempt falls at the very start of a stay; the loop ends with the
// first request it raises.
engine::Routine ActionState::RequestLoop() {
    do {
        co_await engine::WaitForSeconds{_timeToTryRequest};
    } while (!TryRequest());
}

bool ActionState::TryRequest() {
    const int draw = engine().random().Range(0, 101);
    if (static_cast<float>(draw) > _requestChance * 100.0f) return false;
    // With a 10 s stay, attempts fail from 9 s on, as 1 s or less remains.
    if (_interactableTime - _interactTime <= 1.0f) return false;
    std::vector<IPlaceRequest*> candidates;
    for (IPlaceRequest* request : _requests)
        if (request && request->CanRequest()) candidates.push_back(request);
    if (candidates.empty()) return false;
    const int pick = engine().random().Range(0, static_cast<int>(candidates.size()));
    StartRequest(*candidates[static_cast<size_t>(pick)]);
    return true;
}

void ActionState::StartRequest(IPlaceRequest& request) {
    _lastRequest = &request;
    _currentRequest = &request;
    // Either event may close the request; the first to arrive drops both subscriptions, so
    // ShowView fires once.
    _doneToken = request.Done.Add([this](Request*) { OnRequestFinished(); });
    _endToken = request.End.Add([this](Request*) { OnRequestFinished(); });
    request.MakeRequest();
    HideView.Invoke();
}

void ActionState::OnRequestFinished() {
    if (!_currentRequest) return;
    ForgetCurrentRequest();
    ShowView.Invoke();
}

// Needs a non-null current request, which both callers check; LastRequest() keeps its value.
void ActionState::ForgetCurrentRequest() {
    _currentRequest->Done.Remove(_doneToken);
    _currentRequest->End.Remove(_endToken);
    _currentRequest = nullptr;
}

// The tutorial may end a stay while its request is still open; the request's later end must not show the
// views of a state that is no longer current.
void ActionState::OnExitPhase() {
    StopRoutine(_requestRoutine);
    _isStateActive = false;
    if (_currentRequest) ForgetCurrentRequest();
    Guest* guest = _interactableState ? _interactableState->CurrentGuest() : nullptr;
    if (_actionPlace && guest) _actionPlace->RemoveGuest(*guest);
}

bool ActionState::AnyRequested() const {
    for (const IPlaceRequest* request : _requests)
        if (request && request->IsRequested()) return true;
    return false;
}

}  // namespace hotel
