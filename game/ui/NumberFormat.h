#pragma once

#include <string>

namespace hotel {

// How the game writes numbers on its labels.
class NumberFormat {
public:
    // The shortest digits that read back as the same float, with a point for decimals and no grouping:
    // 150 gives "150", 2.5 gives "2.5"; very large or very small magnitudes use an exponent ("1E+15").
    static std::string General(float value);
    // The ceiling of the value as plain digits (money labels).
    static std::string Whole(double value);
};

}  // namespace hotel
