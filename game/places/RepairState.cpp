#include "game/places/RepairState.h"

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"
#include "game/places/IPlaceRequest.h"

namespace hotel {

void RepairState::OnEnterPhase() {
    if (!_repairRequest) {
        // Waiting for a repair that can never be served would take the place out of the hotel for good.
        engine::Log::Error("RepairState '" + name() + "' has no repair request; the place skips its repair");
        ExitPhase();
        return;
    }
    _repairRequest->RequestObject().SetActive(true);
    _repairRequest->MakeRequest();
    _doneToken = _repairRequest->Done.Add([this](Request*) { ExitPhase(); });
}

void RepairState::OnExitPhase() {
    if (!_repairRequest) return;
    _repairRequest->Done.Remove(_doneToken);
    _repairRequest->RequestObject().SetActive(false);
}

}  // namespace hotel
