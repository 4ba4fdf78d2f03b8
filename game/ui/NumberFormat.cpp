/*
 * Turns numbers into label text. General finds the fewest digits that identify a float, then picks
 * fixed or exponent form; Whole and Idle round up first and hand NaN and infinities to General.
 */
#include "game/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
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
    // Nine significant digits identify any float, so only one to eight need trying.
    for (int precision = 1; precision < 9; ++precision) {
        if (std::strtof(Print("%.*g", precision, value).c_str(), nullptr) == value) return precision;
    }
    return 9;
}

}  // namespace

std::string NumberFormat::General(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0.0f) return "0";
    const int precision = ShortestPrecision(value);
    // The exponent of the rounded digits, not of the value: 999999986991104 is written as 1E+15.
    const std::string scientific = Print("%.*e", precision - 1, value);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    if (exponent >= -5 && exponent < 15) {
        // 2.5 has two digits and exponent 0, giving one decimal; 150 has two digits and exponent
        // 2, giving -1, which is raised to 0.
        const int decimals = precision - 1 - exponent;
        return Print("%.*f", decimals > 0 ? decimals : 0, value);
    }
    return Print("%.*E", precision - 1, value);
}

std::string NumberFormat::Whole(double value) {
    if (!std::isfinite(value)) return General(static_cast<float>(value));
    // Adding 0.0 turns the negative zero that ceil gives for -0.5 into plain zero, so no "-0"
    // appears.
    return Print("%.*f", 0, std::ceil(value) + 0.0);
}

std::string NumberFormat::Idle(double value) {
    static constexpr const char* kSuffixes[] = {"", "K", "M", "B", "T", "aa", "ab", "ac", "ad", "ae", "af"};
    if (!std::isfinite(value)) return General(static_cast<float>(value));
    double whole = std::ceil(value) + 0.0;
    if (std::fabs(whole) < 1000.0) return Whole(whole);
    std::size_t power = 0;
    // Rounding up comes first, so 999.2 becomes 1000 and shows as "1K". The last suffix is kept
    // for anything larger, and its digits grow past 999.
    while (std::fabs(whole) >= 1000.0 && power + 1 < std::size(kSuffixes)) {
        whole /= 1000.0;
        ++power;
    }
    // Cut to hundredths; the small bias keeps 1.53 (stored as 1.5299...) from showing as 1.52.
    const double cut = std::trunc(whole * 100.0 + (whole < 0 ? -1e-6 : 1e-6)) / 100.0;
    std::string digits = Print("%.*f", 2, cut);
    while (digits.back() == '0') digits.pop_back();
    // The point stops the loop above, so "100.00" ends as "100", not "1".
    if (digits.back() == '.') digits.pop_back();
    return digits + kSuffixes[power];
}

}  // namespace hotel
