/*
 * Pins the exact strings that the three NumberFormat functions return, so a change in rounding,
 * suffix or exponent style fails here.
 */
#include <gtest/gtest.h>

#include "game/ui/NumberFormat.h"

namespace hotel {
namespace {

TEST(NumberFormatTest, GeneralWritesTheShortestDigitsThatReadBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{150.0f, "150"},  {2.5f, "2.5"},         {0.1f, "0.1"},      {-3.25f, "-3.25"},
                 {0.0f, "0"},      {123.456f, "123.456"}, {1e7f, "10000000"}, {16777216.0f, "16777216"},
                 {1e15f, "1E+15"}, {1e-6f, "1E-06"}};
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::General(c.value), c.text) << c.value;
}

TEST(NumberFormatTest, WholeWritesTheCeilingAsPlainDigits) {
    EXPECT_EQ(NumberFormat::Whole(41.2), "42");
    EXPECT_EQ(NumberFormat::Whole(3e9), "3000000000");
    // The ceiling of -0.5 is negative zero, which must print without its sign.
    EXPECT_EQ(NumberFormat::Whole(-0.5), "0");
}

TEST(NumberFormatTest, IdleCutsToHundredthsWithASuffixPerThousand) {
    // 1536 / 1000 is 1.536, cut to 1.53, while 1999.9 becoming 2K fits rounding up to 2000 before
    // dividing.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.0, "0"},        {245.2, "246"}, {999.0, "999"},      {1000.0, "1K"},
                 {1536.0, "1.53K"}, {1999.9, "2K"}, {2500000.0, "2.5M"}, {7.0e9, "7B"}};
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Idle(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace hotel
