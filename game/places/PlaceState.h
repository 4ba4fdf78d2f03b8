#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace hotel {

// One state of a place's chain towards its guests (free, in use, waiting for cleaning). Exactly one state
// of a bought place is current; leaving it makes NextState current.
class PlaceState : public engine::Behaviour {
public:
    // Set in the scene.
    PlaceState* NextState = nullptr;

    // Raised when the state becomes current, and when its guest's request ends.
    engine::Event<> ShowView;
    // Raised when the state is left, and when its guest makes a request.
    engine::Event<> HideView;

    bool IsCurrent() const { return _isCurrent; }

    void EnterPhase();
    // Moves the place on to NextState; does nothing unless this state is current.
    void ExitPhase();

protected:
    virtual void OnEnterPhase() {}
    virtual void OnExitPhase() {}

private:
    bool _isCurrent = false;
};

}  // namespace hotel
