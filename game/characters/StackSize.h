#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace hotel {

// The box an object takes up in a pile; its height (the size's y) is how far the next object sits above it.
class StackSize : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Vector3 _size;
    engine::Vector3 _center;

    engine::Vector3 Size() const { return _size; }
    engine::Vector3 Center() const { return _center; }
};

}  // namespace hotel
