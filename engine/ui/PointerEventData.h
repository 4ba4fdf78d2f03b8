#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

// What a UI pointer handler learns about the pointer. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
    // The object of the raycast target under the pointer this frame, if any.
    Handle<GameObject> hovered;
};

}  // namespace engine
