#pragma once

#include <array>
#include <locale>
#include <string>
#include <string_view>

namespace OrvexCore::Tools {

// Turns numbers and durations into the texts the framework's views show: idle-game amounts with letter
// suffixes (1.5K, 2.25M, 7Aa), numbers with their decimals cut, durations as clock times.
class TextFormatter {
public:
    // The suffix of each power of one thousand: "", "K", "M", "G", "T", then "Aa" to "Dz".
    static const std::array<std::string, 109> prefix;

    static std::string FormatCoinsForUi(float amount, int digits, int skipThousand,
                                        const std::locale& culture);
    static std::string FormatCoinsForUi(double amount, int digits, int skipThousand,
                                        const std::locale& culture);
    static std::string ToIdleFormat(int value, int digits, int skipThousand,
                                    const std::locale& culture = std::locale());
    static std::string ToIdleFormat(float value, int digits, int skipThousand,
                                    const std::locale& culture = std::locale());
    static std::string ToIdleFormat(double value, int digits, int skipThousand,
                                    const std::locale& culture = std::locale());
    static std::string FormatCoinsSpeed(float speed);

    static std::string DotFormat(float value, int digits, const std::locale& culture = std::locale());
    static std::string DotFormat(double value, int digits, const std::locale& culture = std::locale());
    static std::string DotFormat(std::string_view text, int digits);
    static std::string DotFormat(std::string_view text, char separator, int digits);

    static std::string ToHumanTimeFormat(float seconds);
    static std::string ToHumanTimeFormat(double seconds);

    static std::string AddSpaceBetweenCapitalLetters(std::string_view text);

    // The shortest text that reads back as the same value, with the culture's decimal separator;
    // scientific notation only for exponents below -5 or from 15 on.
    static std::string GeneralFormat(float value, const std::locale& culture = std::locale());
    static std::string GeneralFormat(double value, const std::locale& culture = std::locale());
};

}  // namespace OrvexCore::Tools
