#include "game/ui/RequestStep.h"

#include "engine/di/Injector.h"
#include "engine/scene/Handle.h"
#include "game/characters/Player.h"
#include "game/places/IPlaceRequest.h"
#include "game/places/InteractableCharacterZone.h"

namespace hotel {

void RequestStep::Inject(engine::Injector& injector) {
    TutorialStep::Inject(injector);
    injector.Get(_player);
}

std::string RequestStep::MissingTarget() const {
    if (!_request) return "request";
    if (!_requestZone) return "request zone";
    if (!_player) return "worker";
    return TutorialStep::MissingTarget();
}

void RequestStep::OnEnter() {
    if (!_request->IsRequested()) _request->MakeRequest();
    _player->SetZoneDestination(_requestZone);
    // The subscription stays for good; the step may be gone by the time the request ends again.
    _request->End.Add([self = engine::Handle<RequestStep>(this)](Request*) {
        if (self) self->OnRequestEnd();
    });
}

void RequestStep::OnRequestEnd() {
    if (_player) _player->SetZoneDestination(nullptr);
    NextStep();
}

}  // namespace hotel
