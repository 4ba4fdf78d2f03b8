/*
 * Turns numbers into display text: coin amounts with a suffix for their size, durations as a
 * clock, and general numbers in their shortest exact digits. A coin amount is scaled down by a
 * power of 1000, written by General with the culture's decimal separator, shortened by DotFormat
 * and given its suffix from the prefix table. Surplus decimals are cut off, not rounded. The float
 * and double overloads share templates, so each type is written with the digits it needs itself.
 */
#include "framework/format/TextFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace OrvexCore::Tools {

namespace {

std::array<std::string, 109> MakePrefixes() {
    std::array<std::string, 109> table{"", "K", "M", "G", "T"};
    std::size_t i = 5;
    // Four first letters times 26 second ones make 104 entries, which with the five above fill the
    // table exactly: index 5 is Aa and index 108 is Dz.
    for (char first = 'A'; first <= 'D'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second) table[i++] = std::string{first, second};
    }
    return table;
}

// A finite value as its shortest round-tripping significant digits: digits[0].digits[1..] x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    // The power of ten of the first digit: 1234.5 has the digits 12345 and the exponent 3.
    int exponent = 0;
};

// Reads the text in T's own precision; a float such as 0.1f comes back from one digit, while the
// same value held as a double would need many more.
template <class T>
T ParseBack(const char* text) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

template <class T>
Decimal ShortestDecimal(T value) {
    char buffer[64];
    // Adds one significant digit at a time until the text reads back as the same value;
    // max_digits10 digits are enough for that.
    for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        if (ParseBack<T>(buffer) == value) break;
    }
    Decimal decimal;
    const char* p = buffer;
    if (*p == '-') {
        decimal.negative = true;
        ++p;
    }
    // Taking digits only passes over whatever decimal point the C locale prints.
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') decimal.digits += *p;
    }
    if (*p == 'e') decimal.exponent = std::atoi(p + 1);
    return decimal;
}

template <class T>
std::string General(T value, const std::locale& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    const char separator = std::use_facet<std::numpunct<char>>(culture).decimal_point();
    const Decimal d = ShortestDecimal(value);
    std::string text = d.negative ? "-" : "";
    // Very large and very small values use an exponent: 1e15 reads 1E+15 and 0.0000015 reads
    // 1.5E-06, while 0.00001 is still written out.
    if (d.exponent >= 15 || d.exponent < -5) {
        text += d.digits[0];
        if (d.digits.size() > 1) text += separator + d.digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        return text + exponent;
    }
    // 0.05 has the exponent -2, so one zero goes between the separator and its digit.
    if (d.exponent < 0) return text + "0" + separator + std::string(-d.exponent - 1, '0') + d.digits;
    const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
    std::string integer = d.digits.substr(0, whole);
    // Puts back the trailing zeros that the shortest digits lack: 1200 has the digits 12 and the
    // exponent 3, so it is padded to four places.
    integer.resize(whole, '0');
    text += integer;
    if (d.digits.size() > whole) text += separator + d.digits.substr(whole);
    return text;
}

template <class T>
std::string FormatCoins(T amount, int digits, int skipThousand, const std::locale& culture) {
    // Settled before the logarithm, which has no finite result for zero or a negative amount.
    if (std::isnan(amount) || amount <= 0) return "0";
    if (std::isinf(amount)) return General(amount, culture);
    // Amounts below one show as they are rather than scaled up under the empty suffix.
    const int k = std::max(0, static_cast<int>(std::log10(amount) / T(3)));
    // k counts the steps of 1000: for 1234567 the logarithm is about 6.09, so k is 2, the mantissa
    // 1.234567 and the text with two digits 1.23M. While k is below skipThousand no decimals are
    // shown.
    const T mantissa = amount / std::pow(T(10), T(3 * k));
    const std::string text = TextFormatter::DotFormat(mantissa, k < skipThousand ? 0 : digits, culture);
    // The limit only guards the index: the largest double, about 1.8e308, reaches a k of 102.
    return text + TextFormatter::prefix[static_cast<std::size_t>(std::min(k, 108))];
}

template <class T>
std::string HumanTime(T seconds) {
    // NaN and infinity show as zero time; a negative duration shows as its length.
    if (!std::isfinite(seconds)) seconds = 0;
    const double limit = 1e15;
    // Rounding to milliseconds first lets 59.9999 count as 60 seconds and read 01:00, and the
    // limit keeps the result within long long.
    const auto millis =
        static_cast<long long>(std::llround(std::min(std::fabs(double(seconds)) * 1000.0, limit)));
    const long long total = millis / 1000;
    const long long days = total / 86400;
    const int hours = static_cast<int>(total / 3600 % 24);
    const int minutes = static_cast<int>(total / 60 % 60);
    const int secs = static_cast<int>(total % 60);
    char buffer[48];
    // Leading units that are zero are left out: 90061 seconds read 01 01:01:01, 3661 read 01:01:01
    // and 5 read 05.
    if (days >= 1) {
        std::snprintf(buffer, sizeof buffer, "%02lld %02d:%02d:%02d", days, hours, minutes, secs);
    } else if (hours >= 1) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, secs);
    } else if (minutes >= 1) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, secs);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d", secs);
    }
    return buffer;
}

}  // namespace

const std::array<std::string, 109> TextFormatter::prefix = MakePrefixes();

std::string TextFormatter::FormatCoinsForUi(float amount, int digits, int skipThousand,
                                            const std::locale& culture) {
    return FormatCoins(amount, digits, skipThousand, culture);
}

std::string TextFormatter::FormatCoinsForUi(double amount, int digits, int skipThousand,
                                            const std::locale& culture) {
    return FormatCoins(amount, digits, skipThousand, culture);
}

std::string TextFormatter::ToIdleFormat(int value, int digits, int skipThousand, const std::locale& culture) {
    return FormatCoinsForUi(static_cast<float>(value), digits, skipThousand, culture);
}

std::string TextFormatter::ToIdleFormat(float value, int digits, int skipThousand,
                                        const std::locale& culture) {
    return FormatCoinsForUi(value, digits, skipThousand, culture);
}

std::string TextFormatter::ToIdleFormat(double value, int digits, int skipThousand,
                                        const std::locale& culture) {
    return FormatCoinsForUi(value, digits, skipThousand, culture);
}

std::string TextFormatter::FormatCoinsSpeed(float speed) {
    // Whole numbers below a thousand, two decimals from there up: 1234 reads 1.23K/ SEC.
    return ToIdleFormat(speed, 2, 1) + "/ SEC";
}

std::string TextFormatter::DotFormat(float value, int digits, const std::locale& culture) {
    return DotFormat(General(value, culture), digits);
}

std::string TextFormatter::DotFormat(double value, int digits, const std::locale& culture) {
    return DotFormat(General(value, culture), digits);
}

std::string TextFormatter::DotFormat(std::string_view text, int digits) {
    // A comma anywhere in the text makes it the decimal separator; otherwise the point is.
    return DotFormat(text, text.find(',') != std::string_view::npos ? ',' : '.', digits);
}

std::string TextFormatter::DotFormat(std::string_view text, char separator, int digits) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::string(text);
    // An exponent after the decimals is kept: cutting it off would change the value, not its decimals.
    std::size_t fractionEnd = text.find_first_of("Ee", at + 1);
    if (fractionEnd == std::string_view::npos) fractionEnd = text.size();
    // Never reaches into the exponent, and a negative digit count keeps no decimals.
    const std::size_t keep = std::min(fractionEnd, at + 1 + static_cast<std::size_t>(std::max(digits, 0)));
    std::string result(text.substr(0, keep));
    while (result.size() > at + 1 && result.back() == '0') result.pop_back();
    // Once no decimals are left the separator goes too: 2.004 with two digits is cut to 2.00, then
    // to 2. and ends as 2.
    if (result.back() == separator) result.pop_back();
    return result + std::string(text.substr(fractionEnd));
}

std::string TextFormatter::ToHumanTimeFormat(float seconds) {
    return HumanTime(seconds);
}

std::string TextFormatter::ToHumanTimeFormat(double seconds) {
    return HumanTime(seconds);
}

std::string TextFormatter::AddSpaceBetweenCapitalLetters(std::string_view text) {
    std::string result;
    // Room for the worst case, a space before each letter.
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each ASCII capital but a leading one gets its own space, so HTMLPage becomes H T M L
        // Page.
        if (i > 0 && text[i] >= 'A' && text[i] <= 'Z') result += ' ';
        result += text[i];
    }
    return result;
}

std::string TextFormatter::GeneralFormat(float value, const std::locale& culture) {
    return General(value, culture);
}

std::string TextFormatter::GeneralFormat(double value, const std::locale& culture) {
    return General(value, culture);
}

}  // namespace OrvexCore::Tools
