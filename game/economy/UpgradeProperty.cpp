/*
 * Computes a value or price for a level by adding, multiplying or subtracting the step.
 */
#include "game/economy/UpgradeProperty.h"

#include <cmath>

namespace hotel {

float UpgradeProperty::Calculate(int level) const {
    switch (Formula) {
        case Formula::Plus:
            return StartValue + Step * static_cast<float>(level);
        case Formula::Exponent:
            // Start 10, step 1.5 and level 2 give 10 * 2.25 = 22.5.
            return StartValue * std::pow(Step, static_cast<float>(level));
        case Formula::Minus:
            return StartValue - Step * static_cast<float>(level);
    }
    return StartValue;
}

}  // namespace hotel
