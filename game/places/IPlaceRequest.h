#pragma once

#include "engine/events/Event.h"
#include "game/guests/RequestStatus.h"

namespace engine {
class GameObject;
}

namespace hotel {

class Request;

// A request as the place states raise and follow it: a guest's timed wish during a stay, or the cleaning
// that a room waits for afterwards.
class IPlaceRequest {
public:
    virtual ~IPlaceRequest() = default;

    // Raised when the request closes, served or cancelled.
    engine::Event<Request*> End;
    // Raised when the request has been served.
    engine::Event<Request*> Done;

    virtual bool IsRequested() const = 0;
    // The outcome of the latest ending; kept until the request ends again.
    virtual RequestStatus Status() const = 0;
    // Whether the request may be raised now; a timed request waits for its required place to be bought.
    virtual bool CanRequest() = 0;
    virtual void MakeRequest() = 0;
    // The object that carries the request; a repair state shows it only while the repair is needed.
    virtual engine::GameObject& RequestObject() = 0;
};

}  // namespace hotel
