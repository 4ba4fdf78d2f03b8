#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/places/IActionPlace.h"

namespace engine {
class Transform;
}

namespace hotel {

// What a guest physically does during a stay at a place. The base takes the guest onto the place's
// enter point with its navigation off and gives it back where it was; each kind adds its hooks.
class ActionPlace : public engine::Behaviour, public IActionPlace {
public:
    // Set in the scene.
    engine::Transform* GuestEnterPoint = nullptr;
    // Euler degrees.
    engine::Vector3 RotationOnEnd;

    void PlaceGuest(Guest& guest) override;
    void RemoveGuest(Guest& guest) override;

protected:
    virtual void OnPlaceGuest(Guest&) {}
    virtual void OnRemoveGuest(Guest&) {}

    engine::Vector3 _previousPosition;
    engine::Handle<engine::Transform> _previousParent;
};

}  // namespace hotel
