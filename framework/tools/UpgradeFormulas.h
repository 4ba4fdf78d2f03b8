#pragma once

#include <cstdint>

namespace OrvexCore::Tools {

// Small stand-alone level curves: a power series or an increment per step, counted from step 1.
class UpgradeFormulas {
public:
    enum class Type : std::int32_t { Pow = 0, Inc = 1 };

    // -1 for a type outside Type.
    static double Calculate(Type type, float origin, float stepValue, int steps);
    static double Pow(float origin, float stepValue, int steps);
    static double Inc(float origin, float stepValue, int steps);
};

}  // namespace OrvexCore::Tools
