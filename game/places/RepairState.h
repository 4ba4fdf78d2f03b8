#pragma once

#include "game/places/PlaceState.h"

namespace hotel {

class IPlaceRequest;

// The state of a place after a stay: it raises its repair request (the cleaning) and moves on once the
// request has been served.
class RepairState : public PlaceState {
public:
    // Set in the scene.
    IPlaceRequest* _repairRequest = nullptr;

protected:
    void OnEnterPhase() override;
    void OnExitPhase() override;

private:
    engine::EventToken _doneToken;
};

}  // namespace hotel
