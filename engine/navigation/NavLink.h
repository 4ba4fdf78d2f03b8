#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A walkable connection between two points that the grid does not join, such as stairs from one floor to
// the next; agents use it both ways.
struct NavLink {
    Vector3 start;
    Vector3 end;
};

}  // namespace engine
