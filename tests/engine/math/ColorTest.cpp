/*
 * Converts colours between RGB, HSV and 8-bit form and compares them with known values or with the
 * result of converting back. Hue runs from 0 up to but not including 1 and wraps around, so hue 1
 * is red again. NaN input must still give a defined colour.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Color32.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;

TEST(ColorTest, HsvToRgbOfKnownHues) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    // The hue -0.5 wraps to 0.5, which is cyan; with s = 0.5 and v = 0.8 the lowest channel is 0.8
    // * (1 - 0.5) = 0.4.
    const Case cases[] = {
        {0.0f, 1, 1, {1, 0, 0}},
        {1.0f / 6, 1, 1, {1, 1, 0}},
        {1.0f / 3, 1, 1, {0, 1, 0}},
        {0.5f, 1, 1, {0, 1, 1}},
        {2.0f / 3, 1, 1, {0, 0, 1}},
        {5.0f / 6, 1, 1, {1, 0, 1}},
        {0.25f, 0, 0.4f, {0.4f, 0.4f, 0.4f}},
        {1.0f, 1, 1, {1, 0, 0}},
        {-0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}},
        {1.0f / 12, 1, 0.5f, {0.5f, 0.25f, 0}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << "h = " << c.h;
    EXPECT_TRUE(Near(Color::HSVToRGB(std::numeric_limits<float>::quiet_NaN(), 1, 1), Color::red()));
}

TEST(ColorTest, RgbToHsvRoundTrips) {
    // The third colour has red highest and blue above green, which puts its hue just below 1,
    // where it has to wrap instead of going negative.
    const Color colours[] = {{0.2f, 0.4f, 0.9f}, {0.9f, 0.1f, 0.1f}, {0.9f, 0.1f, 0.5f},
                             {0.3f, 0.8f, 0.2f}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}};
    for (Color c : colours) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
        EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), c));
    }
    float h, s, v;
    Color::RGBToHSV({0.5f, 0.5f, 0.5f}, h, s, v);
    // A grey has no hue of its own, so zero is the agreed value.
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.5f);
}

TEST(ColorTest, Color32RoundsAndClamps) {
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.2 * 255 gives 51.
    EXPECT_EQ(Color32::FromColor({1, 0, 0.5f, 0.2f}), Color32(255, 0, 128, 51));
    EXPECT_EQ(Color32::FromColor({2, -1, std::numeric_limits<float>::quiet_NaN(), 1}),
              Color32(255, 0, 0, 255));
    EXPECT_TRUE(Near(Color32(51, 102, 255, 0).ToColor(), {0.2f, 0.4f, 1.0f, 0.0f}));
    // Every byte value must survive the trip through float, which needs rounding where a product
    // lands slightly below the whole number.
    for (int i = 0; i < 256; ++i) {
        Color32 c(static_cast<uint8_t>(i), 0, 0);
        EXPECT_EQ(Color32::FromColor(c.ToColor()), c);
    }
}

}  // namespace
}  // namespace engine
