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
    // Idle-game amounts: the ceiling as plain digits below a thousand, then at most two decimals (cut,
    // never rounded up) with a suffix per power of a thousand: 1536 gives "1.53K", 2000000 gives "2M".
    static std::string Idle(double value);
};

}  // namespace hotel
