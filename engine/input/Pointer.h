#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Where a pointer is in its press: it began this frame, moved, held still, was lifted or was taken away
// by the system (focus lost, gesture interrupted).
enum class PointerPhase { Began, Moved, Stationary, Ended, Cancelled };

// One pressed pointer as seen in the current frame: a touch, or the mouse while its button is held.
// Positions are screen pixels with the origin at the bottom-left corner and y growing upwards.
struct Pointer {
    int id = 0;
    PointerPhase phase = PointerPhase::Began;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    bool isMouse = false;

    bool ended() const { return phase == PointerPhase::Ended || phase == PointerPhase::Cancelled; }
};

}  // namespace engine
