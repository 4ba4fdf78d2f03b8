#pragma once

#include "game/ui/TutorialStep.h"

namespace hotel {

class IPlaceRequest;
class InteractableCharacterZone;
class Player;

// Raises the tutorial guest's request and sends the worker to serve it; every ending of the request
// completes the step.
class RequestStep : public TutorialStep {
public:
    // Set in the scene: the request and the zone where it is served.
    IPlaceRequest* _request = nullptr;
    InteractableCharacterZone* _requestZone = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetPlayer(Player* player) { _player = player; }

protected:
    void OnEnter() override;
    std::string MissingTarget() const override;

private:
    void OnRequestEnd();

    Player* _player = nullptr;
};

}  // namespace hotel
