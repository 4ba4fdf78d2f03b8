#pragma once

#include "engine/math/Vector3.h"

namespace hotel {

// A place on a money pile: x along a row, z the row within a layer, y the layer.
struct MoneySlot {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const MoneySlot&) const = default;

    // Rows fill along x, then the next row along z; a full layer of width x depth starts a new one on top.
    MoneySlot Next(int width, int depth) const;
    // The reverse of Next.
    MoneySlot Previous(int width, int depth) const;
    // Local position on the pile of a bill whose box has this size and centre.
    engine::Vector3 Position(engine::Vector3 size, engine::Vector3 center) const;
};

}  // namespace hotel
