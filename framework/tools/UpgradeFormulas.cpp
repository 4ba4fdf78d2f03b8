/*
 * Evaluates a level curve in double precision: step 1 gives the origin itself, and step 0 or below
 * gives 0.
 */
#include "framework/tools/UpgradeFormulas.h"

#include <cmath>

namespace OrvexCore::Tools {

double UpgradeFormulas::Calculate(Type type, float origin, float stepValue, int steps) {
    switch (type) {
        case Type::Pow:
            return Pow(origin, stepValue, steps);
        case Type::Inc:
            return Inc(origin, stepValue, steps);
    }
    // Reached only by a value cast to Type that matches no enumerator.
    return -1.0;
}

double UpgradeFormulas::Pow(float origin, float stepValue, int steps) {
    if (steps <= 0) return 0.0;
    // Origin 10, stepValue 2 and step 3 give 10 * 2^2 = 40.
    return origin * std::pow(static_cast<double>(stepValue), static_cast<double>(steps) - 1.0);
}

double UpgradeFormulas::Inc(float origin, float stepValue, int steps) {
    if (steps <= 0) return 0.0;
    // The same inputs give 10 + 2 * 2 = 14.
    return origin + (static_cast<double>(steps) - 1.0) * stepValue;
}

}  // namespace OrvexCore::Tools
