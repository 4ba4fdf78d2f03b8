/*
 * Runs a helper through a cycle of choosing a request, fetching its item, serving it and returning
 * to the start point. Signals fill and trim the request list, and NextRequest picks from it.
 * MoveToItem and MoveToRequest set a direction and a target zone; reaching that zone starts a
 * timed routine, held in _work, that leads to the next stage. CompleteRequest clears the state and
 * looks for more work.
 */
#include "game/economy/RequestHelper.h"

#include <algorithm>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/characters/Item.h"
#include "game/characters/NpcMovement.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/economy/Dispenser.h"
#include "game/economy/DispenserManager.h"
#include "game/guests/Request.h"
#include "game/places/InteractableCharacterZone.h"

namespace hotel {

void RequestHelper::Inject(engine::Injector& injector) {
    Helper::Inject(injector);
    // A hub that is already set is kept.
    if (!_signalHub) injector.Get(_signalHub);
}

// Signals cannot be left, so the cleaner subscribes once, on its first enabling.
void RequestHelper::OnEnable() {
    Helper::OnEnable();
    if (_subscribed) return;
    if (!_signalHub) {
        engine::Log::Error("RequestHelper '" + name() + "' has no signal hub; it never hears of a cleaning");
        // _subscribed stays false here, so the next enabling tries again.
        return;
    }
    _subscribed = true;
    _signalHub->Get<Signals::NewCleaningRequest>().On(*this,
                                                      [this](Request* request) { OnNewRequest(request); });
    _signalHub->Get<Signals::RequestCompetedSignal>().On(
        *this, [this](Request* request) { OnRequestCompleted(request); });
}

void RequestHelper::OnNewRequest(Request* request) {
    if (!request) return;
    // A request signalled twice is listed once. It is stored even while the helper is not
    // employed, ready for OnEmploy.
    if (std::none_of(_requests.begin(), _requests.end(), [&](const auto& known) { return known == request; }))
        _requests.emplace_back(request);
    if (IsEmployed()) NextRequest();
}

void RequestHelper::NextRequest() {
    // A job in progress is not interrupted; CompleteRequest clears this flag before it calls back
    // here.
    if (_isMakingRequest) return;
    // Handles of destroyed requests must go before the loop below dereferences the rest.
    std::erase_if(_requests, [](const auto& known) { return !known; });
    if (_requests.empty() || !IsEmployed()) {
        WalkTo(StartPoint(), "start position");
        if (Movement()) Movement()->LookAtDestination(_rotationAtReturn);
        return;
    }
    std::vector<Request*> open;
    for (const auto& known : _requests)
        if (Waits(*known)) open.push_back(known.get());
    if (open.empty()) return;
    Request* request = open.front();
    // A request that can use what is already carried goes ahead of older ones, which saves a trip
    // to the dispenser. If none can, the items are dropped only when there is no room for another.
    if (!ItemsInHands().empty()) {
        auto carried =
            std::find_if(open.begin(), open.end(), [&](Request* r) { return CanUseItem(r->RequiredItem()); });
        if (carried != open.end()) {
            request = *carried;
        } else if (!CanTakeItem()) {
            DropItems();
        }
    }
    MakeRequest(*request);
}

void RequestHelper::MakeRequest(Request& request) {
    // Both fields must be set before moving: if the helper already stands in the zone,
    // OnZoneReached runs within the move call and ignores arrivals without them.
    _currentRequest = &request;
    _isMakingRequest = true;
    if (CanUseItem(request.RequiredItem())) {
        MoveToRequest(request);
    } else {
        MoveToItem(request);
    }
}

void RequestHelper::MoveToItem(Request& request) {
    _currentDirection = Direction::MovingToItem;
    const Item* item = request.RequiredItem();
    _currentDispenser = _dispenserManager ? _dispenserManager->GetItemDispenser(item) : nullptr;
    if (!_currentDispenser || !_currentDispenser->InteractableCharacterZone()) {
        // Left in the list, the request would send the cleaner nowhere for ever; the worker can still serve
        // it.
        engine::Log::Error("RequestHelper '" + name() + "': no dispenser hands out '" +
                           (item ? item->ItemId() : std::string("nothing")) + "' for request '" +
                           request.name() + "'; it leaves that request to the worker");
        // The request has to leave the list before CompleteRequest, which may call NextRequest at
        // once and would otherwise choose it again. Each failure shortens the list, so this chain
        // of calls ends.
        Forget(&request);
        CompleteRequest();
        return;
    }
    // Direction, dispenser and zone are in place before the arrival check, because OnZoneReached
    // compares against them.
    SetZoneDestination(_currentDispenser->InteractableCharacterZone());
    if (WalkTo(_currentDispenser->GivePoint(), "dispenser '" + _currentDispenser->Id() + "'")) {
        ArriveIfInside(ZoneDestination());
    } else {
        Forget(&request);
        CompleteRequest();
    }
}

void RequestHelper::MoveToRequest(Request& request) {
    _currentDirection = Direction::MovingToRequest;
    SetZoneDestination(request.InteractableCharacterZone());
    if (WalkTo(request.MakeRequestPoint(), "request '" + request.name() + "'")) {
        ArriveIfInside(ZoneDestination());
    } else {
        // With no way to the request, it is dropped and the next one is tried.
        Forget(&request);
        CompleteRequest();
    }
}

void RequestHelper::CompleteRequest() {
    // A routine that ends by calling this clears _work first, so that this line does not stop the
    // routine that is still running.
    StopRoutine(_work);
    Forget(_currentRequest.get());
    _currentRequest = nullptr;
    _currentDispenser = nullptr;
    _currentDirection = Direction::Afk;
    _isMakingRequest = false;
    // The walk back starts before the search, so a helper that finds nothing open is already on
    // its way; a new request replaces the destination.
    WalkTo(StartPoint(), "start position");
    if (IsEmployed()) NextRequest();
}

void RequestHelper::OnRequestCompleted(Request* request) {
    // The signal may concern a request someone else served. If it is the current one, the work in
    // hand is abandoned; otherwise only the list changes.
    const bool current = request && _currentRequest == request;
    Forget(request);
    if (current) CompleteRequest();
}

void RequestHelper::OnEmploy() {
    NextRequest();
}

void RequestHelper::OnDismiss() {
    // _requests is left alone, so a helper employed again resumes with the requests still listed.
    StopRoutine(_work);
    _isMakingRequest = false;
    _currentRequest = nullptr;
    _currentDispenser = nullptr;
    _currentDirection = Direction::Afk;
    DropItems();
}

void RequestHelper::OnTriggerEnter(engine::Collider& other) {
    auto* zone = other.gameObject().GetComponent<InteractableCharacterZone>();
    if (!zone) return;
    _zonesInside.DropVanished();
    // Zones are tracked even when they are not the destination, which lets ArriveIfInside
    // recognise them later.
    if (_zonesInside.Enter(other, *zone)) OnZoneReached(*zone);
}

void RequestHelper::OnTriggerStay(engine::Collider& other) {
    // A collider that is inside but not tracked is handled as a fresh entry.
    if (!_zonesInside.Contains(other)) OnTriggerEnter(other);
}

void RequestHelper::OnTriggerExit(engine::Collider& other) {
    _zonesInside.Exit(other);
}

void RequestHelper::OnZoneReached(InteractableCharacterZone& zone) {
    Request* request = _currentRequest.get();
    if (!request || !_isMakingRequest) return;
    // Zones crossed on the way are ignored: the zone must match the target of the current
    // direction.
    if (_currentDirection == Direction::MovingToRequest && &zone == request->InteractableCharacterZone()) {
        StopRoutine(_work);
        _work = StartRoutine(Serving(zone.InteractTime()));
    } else if (_currentDirection == Direction::MovingToItem && _currentDispenser &&
               &zone == _currentDispenser->InteractableCharacterZone()) {
        StopRoutine(_work);
        _work = StartRoutine(Fetching(zone.InteractTime()));
    }
}

// A zone the helper already stands in gives no new enter; the work there starts at once.
void RequestHelper::ArriveIfInside(InteractableCharacterZone* zone) {
    _zonesInside.DropVanished();
    if (zone && _zonesInside.Contains(*zone)) OnZoneReached(*zone);
}

// The zone hands the item over when its own timer fills, which may come a frame after the helper's wait;
// the helper leaves once the item is taken, or when it is plain that it will not be.
engine::Routine RequestHelper::Serving(float interactTime) {
    co_await engine::WaitForSeconds{interactTime};
    // For an interact time of 2 seconds the helper waits 2, then up to 2 more; for 0.05 the extra
    // wait is 0.1.
    const float grace = std::max(interactTime, 0.1f);
    float waited = 0.0f;
    while (waited < grace) {
        // The request is read again each frame, since it may be destroyed or replaced during the
        // wait.
        Request* request = _currentRequest.get();
        if (!request || !Waits(*request) || !CanUseItem(request->RequiredItem())) break;
        co_await engine::NextFrame{};
        waited += engine().time().deltaTime();
    }
    _work = {};
    CompleteRequest();
}

engine::Routine RequestHelper::Fetching(float interactTime) {
    const float fill = interactTime * static_cast<float>(std::max(Capacity(), 1));
    // With an interact time of 0.5 and a capacity of 3, fill is 1.5 and limit 1.75 seconds. The
    // helper leaves early when it can take no more; past fill it stays only while the dispenser
    // still has something to take.
    const float limit = fill + std::max(interactTime * 0.5f, 0.1f);
    float waited = 0.0f;
    while (waited < limit && CanTakeItem() &&
           (waited < fill || (_currentDispenser && _currentDispenser->Takeable()))) {
        co_await engine::NextFrame{};
        waited += engine().time().deltaTime();
    }
    // MoveToRequest can reach OnZoneReached at once, which stops _work and starts Serving.
    // Clearing the handle keeps that from stopping this routine.
    _work = {};
    if (Request* request = _currentRequest.get()) {
        MoveToRequest(*request);
    } else {
        CompleteRequest();
    }
}

bool RequestHelper::Waits(const Request& request) const {
    return request.IsRequested() && request.IsInteractable();
}

void RequestHelper::Forget(const Request* request) {
    if (!request) return;
    // Destroyed requests are swept out in the same pass.
    std::erase_if(_requests, [&](const auto& known) { return !known || known.get() == request; });
}

}  // namespace hotel
