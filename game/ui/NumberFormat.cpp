#include "game/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace hotel {

namespace {

std::string Print(const char* format, int precision, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

// Significant digits of the shortest %g form that reads back as `value`.
int ShortestPrecision(float value) {
    for (int precision = 1; precision < 9; ++precision) {
        if (std::strtof(Print("%.*g", precision, value).c_str(), nullptr) == value) return precision;
    }
    return 9;
}

}  // namespace

std::string NumberFormat::General(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0";
    const int precision = ShortestPrecision(value);
    // The exponent of the rounded digits, not of the value: 999999986991104 is written as 1E+15.
    const std::string scientific = Print("%.*e", precision - 1, value);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    if (exponent >= -5 && exponent < 15) {
        const int decimals = precision - 1 - exponent;
        return Print("%.*f", decimals > 0 ? decimals : 0, value);
    }
    return Print("%.*E", precision - 1, value);
}

std::string NumberFormat::Whole(double value) {
    if (!std::isfinite(value)) return General(static_cast<float>(value));
    return Print("%.*f", 0, std::ceil(value) + 0.0);
}

}  // namespace hotel
