/*
 * Evaluates an upgrade's formula at a level kept within bounds.
 */
#include "game/economy/Upgrade.h"

#include <algorithm>

namespace hotel {

float Upgrade::GetValue(int level) const {
    // The inner max keeps the clamp bounds in order if MaxLevel is negative.
    return Property.Calculate(std::clamp(level, 0, std::max(0, MaxLevel)));
}

}  // namespace hotel
