/*
 * Steps through the places of a pile in either direction and turns a place into a local offset.
 */
#include "game/economy/MoneySlot.h"

namespace hotel {

MoneySlot MoneySlot::Next(int width, int depth) const {
    MoneySlot next = *this;
    if (next.x + 1 < width) {
        ++next.x;
        return next;
    }
    next.x = 0;
    if (next.z + 1 < depth) {
        ++next.z;
    } else {
        // With width 2 and depth 2, x 1, z 1 on layer 0 is followed by x 0, z 0 on layer 1.
        next.z = 0;
        ++next.y;
    }
    return next;
}

MoneySlot MoneySlot::Previous(int width, int depth) const {
    MoneySlot previous = *this;
    if (previous.x > 0) {
        --previous.x;
        return previous;
    }
    previous.x = width - 1;
    if (previous.z > 0) {
        --previous.z;
    } else {
        previous.z = depth - 1;
        // Callers must not step back from the first slot, as y would become -1.
        --previous.y;
    }
    return previous;
}

engine::Vector3 MoneySlot::Position(engine::Vector3 size, engine::Vector3 center) const {
    return {x * (size.x + center.x), y * (size.y + center.y), z * (size.z + center.z)};
}

}  // namespace hotel
