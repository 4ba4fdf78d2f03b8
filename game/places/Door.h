#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

namespace hotel {

// A door whose leaf moves between its poses in a fixed time: the elevator's sliding doors, the room doors.
class Door : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Transform* Model = nullptr;
    float _animationDuration = 0.0f;

    float AnimationDuration() const { return _animationDuration; }

    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace hotel
