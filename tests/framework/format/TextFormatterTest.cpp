/*
 * Tests of the text forms of amounts, decimals and durations. Large amounts are scaled by
 * thousands and given a suffix from a table; surplus decimals are cut, not rounded, so a player is
 * not shown more than there is. Expected texts sit in case tables, and many are tried with both
 * double and float input. The decimal separator follows a locale where one is passed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>

#include "framework/format/TextFormatter.h"

namespace {

using OrvexCore::Tools::TextFormatter;

// A culture whose decimal separator is a comma.
struct CommaDecimal : std::numpunct<char> {
    // Only the separator changes; the other rules stay those of the base facet.
    char do_decimal_point() const override { return ','; }
};

TEST(TextFormatterTest, PrefixTableRunsFromThousandsToDz) {
    const auto& p = TextFormatter::prefix;
    EXPECT_EQ(p[0], "");
    EXPECT_EQ(p[1], "K");
    EXPECT_EQ(p[4], "T");
    // From index 5 on the suffixes are letter pairs, 26 for each capital: "Ba" is at 5 + 26 = 31,
    // "Da" at 5 + 78 = 83 and "Dz" at 83 + 25 = 108.
    EXPECT_EQ(p[5], "Aa");
    EXPECT_EQ(p[30], "Az");
    EXPECT_EQ(p[31], "Ba");
    EXPECT_EQ(p[83], "Da");
    EXPECT_EQ(p[108], "Dz");
}

TEST(TextFormatterTest, IdleFormatCutsTheMantissaAndAddsTheSuffix) {
    struct Case {
        double value;
        // digits is the largest number of decimals; skip is how many suffix levels, counted from
        // the empty one, show none. With skip 2 even the "K" level is whole, so 1500 gives "1K",
        // while skip 1 gives "1.5K".
        int digits, skip;
        const char* expected;
    };
    const Case cases[] = {
        {0, 2, 1, "0"},           {-5, 2, 1, "0"},      {999, 2, 1, "999"},      {999.99, 2, 1, "999"},
        {999.99, 2, 0, "999.99"}, {1500, 2, 1, "1.5K"}, {1500, 2, 2, "1K"},      {1234567, 2, 1, "1.23M"},
        {1000000, 2, 1, "1M"},    {2e15, 2, 1, "2Aa"},  {7.5e90, 1, 1, "7.5Az"}, {12345, 0, 1, "12K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormatter::ToIdleFormat(c.value, c.digits, c.skip), c.expected) << c.value;
        // Leaves out 7.5e90, which does not fit in a float.
        if (c.value < 1e30) {
            EXPECT_EQ(TextFormatter::ToIdleFormat(static_cast<float>(c.value), c.digits, c.skip), c.expected)
                << "float " << c.value;
        }
    }
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234567, 2, 1), "1.23M");
    EXPECT_EQ(TextFormatter::ToIdleFormat(-1, 2, 1), "0");
}

TEST(TextFormatterTest, IdleFormatOfUnusualAmounts) {
    // Tiny amounts are not scaled up under the empty suffix: half a thousandth is no half.
    EXPECT_EQ(TextFormatter::ToIdleFormat(0.0005, 2, 0), "0");
    EXPECT_EQ(TextFormatter::ToIdleFormat(0.25f, 2, 0), "0.25");
    // NaN gives "0", as negative amounts do.
    EXPECT_EQ(TextFormatter::ToIdleFormat(std::nan(""), 2, 1), "0");
    // 1.7e308 is 170 * 1000^102. Index 102 is 97 past "Aa", and 97 = 3 * 26 + 19, which gives "D"
    // and "t".
    EXPECT_EQ(TextFormatter::ToIdleFormat(1.7e308, 2, 1), "170Dt");
}

TEST(TextFormatterTest, IdleFormatUsesTheCulturesSeparator) {
    // The locale takes ownership of the facet and deletes it, so there is no delete here.
    const std::locale comma(std::locale::classic(), new CommaDecimal);
    EXPECT_EQ(TextFormatter::FormatCoinsForUi(1234567.0, 2, 1, comma), "1,23M");
    EXPECT_EQ(TextFormatter::FormatCoinsForUi(1500.0f, 2, 1, comma), "1,5K");
    EXPECT_EQ(TextFormatter::FormatCoinsSpeed(2500.0f), "2.5K/ SEC");
}

TEST(TextFormatterTest, DotFormatCutsDecimalsWithoutRounding) {
    struct Case {
        const char* text;
        int digits;
        const char* expected;
    };
    // Either a dot or a comma counts as the separator. Decimals that are all zero go together with
    // it, and an exponent survives the cut: "1.59E+20" with one digit becomes "1.5E+20".
    const Case cases[] = {
        {"12.000", 2, "12"},   {"12.340", 2, "12.34"}, {"12.345", 2, "12.34"},
        {"7", 2, "7"},         {"12,345", 2, "12,34"}, {"12,000", 2, "12"},
        {"100.000", 0, "100"}, {"0.5", 0, "0"},        {"1.59E+20", 1, "1.5E+20"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormatter::DotFormat(c.text, c.digits), c.expected) << c.text;
    EXPECT_EQ(TextFormatter::DotFormat("1;2345", ';', 3), "1;234");
    EXPECT_EQ(TextFormatter::DotFormat(3.14159, 3), "3.141");
    // The float has to be written in its own shortest form; widened to double first, it would show
    // digits of its rounding error.
    EXPECT_EQ(TextFormatter::DotFormat(0.1f, 5), "0.1");
}

TEST(TextFormatterTest, GeneralFormatWritesTheShortestExactText) {
    EXPECT_EQ(TextFormatter::GeneralFormat(100.0), "100");
    EXPECT_EQ(TextFormatter::GeneralFormat(0.1f), "0.1");
    EXPECT_EQ(TextFormatter::GeneralFormat(0.0005), "0.0005");
    EXPECT_EQ(TextFormatter::GeneralFormat(-2.5), "-2.5");
    EXPECT_EQ(TextFormatter::GeneralFormat(123456789012345.0), "123456789012345");
    // Whole numbers of 15 digits are still written out, as above; 1e15 has 16 and switches to an
    // exponent, which has at least two digits.
    EXPECT_EQ(TextFormatter::GeneralFormat(1e15), "1E+15");
    EXPECT_EQ(TextFormatter::GeneralFormat(1.5e-7), "1.5E-07");
}

TEST(TextFormatterTest, HumanTimeShowsOnlyTheFieldsItNeeds) {
    struct Case {
        double seconds;
        const char* expected;
    };
    // Seconds are always shown, larger fields only when reached: 3700 is 1 h, 1 min and 40 s, and
    // 90000 is one day and one hour. Days may grow past two digits.
    const Case cases[] = {
        {5, "05"},          {59.4, "59"},           {65, "01:05"},
        {3700, "01:01:40"}, {90000, "01 01:00:00"}, {100 * 86400.0, "100 00:00:00"},
        {0, "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormatter::ToHumanTimeFormat(c.seconds), c.expected) << c.seconds;
        EXPECT_EQ(TextFormatter::ToHumanTimeFormat(static_cast<float>(c.seconds)), c.expected) << c.seconds;
    }
}

TEST(TextFormatterTest, SpacesGoBeforeCapitalsButTheFirst) {
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters("SoftCurrencyAmount"), "Soft Currency Amount");
    // Each capital is treated alone, so a run of them is split apart.
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters("levelUP"), "level U P");
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters(""), "");
}

}  // namespace
