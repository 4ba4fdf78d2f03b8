#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/TriggerOccupancy.h"
#include "engine/scene/Handle.h"
#include "game/economy/Helper.h"

namespace hotel {

class Dispenser;
class DispenserManager;
class InteractableCharacterZone;
class Request;
class SignalHub;

// The hired cleaner: it keeps every cleaning request raised since it was enabled and, while employed,
// serves them in the order they were raised, fetching the tools from their dispenser first.
class RequestHelper : public Helper {
public:
    enum class Direction { Afk = 0, MovingToItem = 1, MovingToRequest = 2 };

    // Set in the scene.
    DispenserManager* _dispenserManager = nullptr;
    SignalHub* _signalHub = nullptr;
    engine::Vector3 _rotationAtReturn;

    void Inject(engine::Injector& injector) override;

    Direction CurrentDirection() const { return _currentDirection; }
    Request* CurrentRequest() const { return _currentRequest.get(); }
    Dispenser* CurrentDispenser() const { return _currentDispenser; }
    bool IsMakingRequest() const { return _isMakingRequest; }
    int KnownRequests() const { return static_cast<int>(_requests.size()); }

    void NextRequest();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnEnable() override;
    void OnEmploy() override;
    void OnDismiss() override;

private:
    void OnNewRequest(Request* request);
    void OnRequestCompleted(Request* request);
    void MakeRequest(Request& request);
    void MoveToItem(Request& request);
    void MoveToRequest(Request& request);
    void CompleteRequest();
    // Starts the work at `zone` when it is where the helper is going.
    void OnZoneReached(InteractableCharacterZone& zone);
    void ArriveIfInside(InteractableCharacterZone* zone);
    bool Waits(const Request& request) const;
    void Forget(const Request* request);
    engine::Routine Serving(float interactTime);
    engine::Routine Fetching(float interactTime);

    std::vector<engine::Handle<Request>> _requests;
    engine::Handle<Request> _currentRequest;
    Dispenser* _currentDispenser = nullptr;
    bool _isMakingRequest = false;
    Direction _currentDirection = Direction::Afk;
    bool _subscribed = false;
    engine::RoutineHandle _work;
    engine::TriggerOccupancy _zonesInside{*this};
};

}  // namespace hotel
