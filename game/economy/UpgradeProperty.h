#pragma once

#include "game/economy/Formula.h"

namespace hotel {

// A value formula: a start value and a per-level step applied by the formula.
struct UpgradeProperty {
    float StartValue = 0.0f;
    float Step = 0.0f;
    hotel::Formula Formula = hotel::Formula::Plus;

    // The value at `level`, unclamped (shop prices use it directly).
    float Calculate(int level) const;
};

}  // namespace hotel
