/*
 * Evaluates Gradient at chosen times and compares colour and alpha with values worked out by hand.
 * Colour and alpha have separate key lists, each sorted by time and interpolated on its own, and
 * Evaluate joins the two results. The cases also cover what happens to key lists that are
 * unsorted, out of range, too long or empty, with LogCapture watching for the warnings.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;

TEST(GradientTest, DefaultIsOpaqueWhite) {
    Gradient g;
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_TRUE(Near(g.Evaluate(t), Color::white()));
}

TEST(GradientTest, BlendsColourAndAlphaLinearlyAndSeparately) {
    // Alpha reaches 0 at time 0.5 and stays there while the colour blends on to 1, so at 0.25
    // alpha is already halfway down but the colour only a quarter of the way.
    Gradient g({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    EXPECT_TRUE(Near(g.Evaluate(0.25f), {0.75f, 0.0f, 0.25f, 0.5f}));
    EXPECT_TRUE(Near(g.Evaluate(0.5f), {0.5f, 0.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(Near(g.Evaluate(0.75f), {0.25f, 0.0f, 0.75f, 0.0f}));
}

TEST(GradientTest, ColourKeyAlphaIsIgnored) {
    Gradient g;
    // Only the colour keys are replaced, so alpha still comes from the default keys and stays 1.
    g.SetColorKeys({{Color(1, 0, 0, 0.2f), 0.0f}, {Color(0, 1, 0, 0.0f), 1.0f}});
    EXPECT_TRUE(Near(g.Evaluate(0.5f), {0.5f, 0.5f, 0.0f, 1.0f}));
}

TEST(GradientTest, EvaluationIsClampedOutsideTheKeys) {
    Gradient g({{Color::red(), 0.2f}, {Color::green(), 0.8f}}, {{0.4f, 0.3f}, {0.9f, 0.6f}});
    struct Case {
        float t;
        Color expected;
    };
    // At t = 0.45 the colour is (0.45 - 0.2) / 0.6 = 5/12 of the way to green, while alpha is
    // halfway between its keys: 0.4 + 0.5 * 0.5 = 0.65.
    const Case cases[] = {
        {-5.0f, {1, 0, 0, 0.4f}},
        {0.0f, {1, 0, 0, 0.4f}},
        {0.2f, {1, 0, 0, 0.4f}},
        {0.5f, {0.5f, 0.5f, 0, 0.4f + 0.5f * 2.0f / 3.0f}},
        {0.45f, {7.0f / 12, 5.0f / 12, 0, 0.65f}},
        {0.8f, {0, 1, 0, 0.9f}},
        {1.0f, {0, 1, 0, 0.9f}},
        {7.0f, {0, 1, 0, 0.9f}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.expected)) << "t = " << c.t;
}

TEST(GradientTest, PicksTheSegmentAroundTheTime) {
    // The keys come in as 1, 0, 0.5; sorted they run black, red, white, so 0.25 is half red and
    // 0.75 is halfway from red to white.
    Gradient g({{Color::white(), 1.0f}, {Color::black(), 0.0f}, {Color::red(), 0.5f}}, {{1.0f, 0.0f}});
    ASSERT_EQ(g.colorKeys().size(), 3u);
    EXPECT_EQ(g.colorKeys()[1].color, Color::red()) << "keys are sorted by time";
    EXPECT_TRUE(Near(g.Evaluate(0.25f), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(Near(g.Evaluate(0.5f), Color::red()));
    EXPECT_TRUE(Near(g.Evaluate(0.75f), {1, 0.5f, 0.5f, 1}));
}

TEST(GradientTest, KeyTimesAreClampedToTheUnitRange) {
    // The times become 0 and 1, which puts 0.5 in the middle; with -1 and 3 kept it would be only
    // 0.375 of the way.
    Gradient g({{Color::black(), -1.0f}, {Color::white(), 3.0f}}, {{1.0f, 0.0f}});
    EXPECT_EQ(g.colorKeys().front().time, 0.0f);
    EXPECT_EQ(g.colorKeys().back().time, 1.0f);
    EXPECT_TRUE(Near(g.Evaluate(0.5f), Color::gray()));
}

TEST(GradientTest, KeepsTheFirstEightKeysAndWarns) {
    std::vector<GradientColorKey> colours;
    std::vector<GradientAlphaKey> alphas;
    for (int i = 0; i < 10; ++i) {
        // Given latest first, so the kept ones are the eight latest times.
        float time = 1.0f - i * 0.1f;
        colours.push_back({Color(time, 0, 0), time});
        alphas.push_back({time, time});
    }
    LogCapture log;
    Gradient g(colours, alphas);
    EXPECT_EQ(g.colorKeys().size(), 8u);
    EXPECT_EQ(g.alphaKeys().size(), 8u);
    // One warning for each list that is too long, not one for each dropped key.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // The first eight keys given have times 1.0 down to 0.3, so the cut comes before the sort, and
    // time 0 reads the key at 0.3.
    EXPECT_NEAR(g.colorKeys().front().time, 0.3f, 1e-6f);
    EXPECT_TRUE(Near(g.Evaluate(0.0f), {0.3f, 0, 0, 0.3f}));
}

TEST(GradientTest, EmptyKeysKeepTheDefaultsAndWarn) {
    LogCapture log;
    // The empty colour list leaves white in place, while the alpha list given beside it is still
    // used.
    Gradient g({}, {{0.5f, 0.0f}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "colour"));
    EXPECT_TRUE(Near(g.Evaluate(0.7f), {1, 1, 1, 0.5f}));
}

TEST(GradientTest, FixedModeStepsToTheNextKey) {
    Gradient g({{Color::red(), 0.0f}, {Color::green(), 0.5f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}});
    g.SetMode(GradientMode::Fixed);
    EXPECT_TRUE(Near(g.Evaluate(0.0f), Color::red()));
    // Between keys the colour of the next key applies, so 0.2 is already green. A time exactly on
    // a key takes that key, so 0.5 is green too and blue starts just after it.
    EXPECT_TRUE(Near(g.Evaluate(0.2f), Color::green()));
    EXPECT_TRUE(Near(g.Evaluate(0.5f), Color::green()));
    EXPECT_TRUE(Near(g.Evaluate(0.51f), Color::blue()));
}

}  // namespace
}  // namespace engine
