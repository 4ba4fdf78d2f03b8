/*
 * Checks UTF-8 decoding, line breaking, alignment and glyph quads of TextLayout, and how a Font
 * that fails to load behaves. The suite loads one font for its fixture tests, and expected
 * positions are computed from that font's own metrics, so they hold whatever the glyph widths are.
 * Metrics are in baked pixels and become layout units when multiplied by the size over emPixels.
 * Heights grow upwards from the bottom of the rectangle, so a later line has a smaller baseline.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/render/Font.h"
#include "engine/render/UIAtlas.h"

namespace engine {
namespace {

// Narrows each code point to a char, so it is right only for text within ASCII.
std::string Ascii(const std::u32string& text) {
    return std::string(text.begin(), text.end());
}

class TextLayoutTest : public ::testing::Test {
protected:
    // Baking is done once for the whole suite, and the tests only read the font. A failed load is
    // not reported here; SetUp then stops each test before its body runs.
    static void SetUpTestSuite() {
        font = new Font();
        if (font->Load(UIAtlas::kDefaultFontPath, 48.0f, 1024, 512)) font->PlaceInAtlas(0, 0, 1024, 512);
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(font->loaded()) << "install fonts-dejavu-core"; }

    static float Width(const char* text, float size) {
        // Uses the same scale as the layout: a width in baked pixels times size over emPixels.
        return TextLayout::MeasureBaked(*font, TextLayout::DecodeUtf8(text)) * size / font->emPixels();
    }
    static std::vector<std::string> Lines(const TextLayout::Result& r) {
        std::vector<std::string> out;
        for (const auto& line : r.lines) out.push_back(Ascii(line.text));
        return out;
    }

    static Font* font;
};
Font* TextLayoutTest::font = nullptr;

TEST(TextLayoutDecode, DecodesUtf8AndReplacesBrokenSequences) {
    // Covers sequences of one to four bytes. For example C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    EXPECT_EQ(TextLayout::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::u32string{U'A', 0xE9, 0x20AC, 0x1F600}));
    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    // A lead byte cut short gives one replacement and decoding resumes at the next character,
    // while overlong and surrogate sequences give one per byte. The last literal is split because
    // a hex escape takes in every hex digit after it, and the letter a would be one.
    const Case cases[] = {
        {"\xC3", {0xFFFD}},                          // cut short
        {"\xC3(", {0xFFFD, U'('}},                   // bad continuation
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},              // overlong slash
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
        {"\xFF"
         "a",
         {0xFFFD, U'a'}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAtTheRectangleWidth) {
    const float size = 20.0f;
    // Just wide enough for two of these words but not three, so every line breaks after its second
    // word. The space at a break belongs to neither line.
    const float width = Width("quick brown", size) + 1.0f;
    auto r = TextLayout::Layout(*font, "the quick brown fox jumps", size, {width, 200}, TextAnchor::UpperLeft,
                                true);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"the quick", "brown fox", "jumps"}));
    for (const auto& line : r.lines) EXPECT_LE(line.width, width);
    for (const auto& g : r.glyphs) EXPECT_LE(g.quad.xMax(), width + 1.0f);
    // Baselines are exactly one scaled line height apart, the upper line having the larger value.
    EXPECT_FLOAT_EQ(r.lines[0].baseline - r.lines[1].baseline, font->lineHeight() * size / font->emPixels());
}

TEST_F(TextLayoutTest, KeepsNewlinesBreaksLongWordsAndRunsOnWithoutWrap) {
    const float size = 20.0f;
    auto paragraphs = TextLayout::Layout(*font, "one\n\ntwo", size, {500, 200}, TextAnchor::UpperLeft, true);
    EXPECT_EQ(Lines(paragraphs), (std::vector<std::string>{"one", "", "two"}));

    // A word wider than the rectangle is split where the next letter no longer fits: four letters
    // per line, then the two that remain.
    const float narrow = Width("abcd", size) + 0.5f;
    auto broken = TextLayout::Layout(*font, "abcdefghij", size, {narrow, 200}, TextAnchor::UpperLeft, true);
    EXPECT_EQ(Lines(broken), (std::vector<std::string>{"abcd", "efgh", "ij"}));

    auto single =
        TextLayout::Layout(*font, "the quick brown fox", size, {10, 200}, TextAnchor::UpperLeft, false);
    EXPECT_EQ(single.lines.size(), 1u);
    // Without wrapping the rectangle's width is no limit, so the text runs past its 10 units.
    EXPECT_GT(single.size.x, 10.0f);

    // Spaces at the start of the text are kept and count towards the width; only the one at the
    // break is dropped.
    auto spaced = TextLayout::Layout(*font, "  indented text", size, {Width("  indented", size) + 1, 200},
                                     TextAnchor::UpperLeft, true);
    EXPECT_EQ(Lines(spaced), (std::vector<std::string>{"  indented", "text"}));
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockByTheAnchor) {
    const float size = 30.0f;
    const Vector2 rect{400, 300};
    const float w = Width("Hotel", size);
    const float ascent = font->ascent() * size / font->emPixels();
    // Descent is subtracted because it is negative, below the baseline, so the block reaches from
    // the highest ascent to the lowest descent.
    const float block = (font->ascent() - font->descent()) * size / font->emPixels();
    struct Case {
        TextAnchor anchor;
        float x;
        float baseline;
    };
    // The baseline is the top of the block minus the ascent. Centred, a block 40 high in the 300
    // high rectangle would have its top at (300 + 40) / 2 = 170; at the bottom, the top is simply
    // the block height.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0.0f, rect.y - ascent},
        {TextAnchor::MiddleCenter, (rect.x - w) * 0.5f, (rect.y + block) * 0.5f - ascent},
        {TextAnchor::LowerRight, rect.x - w, block - ascent},
    };
    for (const Case& c : cases) {
        auto r = TextLayout::Layout(*font, "Hotel", size, rect, c.anchor, true);
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_NEAR(r.lines[0].x, c.x, 1e-3f) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.lines[0].baseline, c.baseline, 1e-3f) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, ScalesWithTheFontSizeAndSkipsSpacesAsQuads) {
    auto small = TextLayout::Layout(*font, "Pay 25", 10, {1000, 100}, TextAnchor::UpperLeft, false);
    auto large = TextLayout::Layout(*font, "Pay 25", 20, {1000, 100}, TextAnchor::UpperLeft, false);
    EXPECT_NEAR(large.size.x, small.size.x * 2.0f, 1e-3f);
    // Six characters but five quads: the space moves the pen on without drawing anything.
    EXPECT_EQ(small.glyphs.size(), 5u);
    for (const auto& g : small.glyphs) {
        EXPECT_LT(g.u0, g.u1);
        EXPECT_LT(g.v0, g.v1);
    }
}

TEST_F(TextLayoutTest, DrawsAQuestionMarkForMissingCharacters) {
    // The bytes are a valid sequence for U+4E2D, so the question mark comes from the font having
    // no such glyph and not from decoding.
    auto missing = TextLayout::Layout(*font, "\xE4\xB8\xAD", 20, {100, 100}, TextAnchor::UpperLeft, false);
    auto question = TextLayout::Layout(*font, "?", 20, {100, 100}, TextAnchor::UpperLeft, false);
    ASSERT_EQ(missing.glyphs.size(), 1u);
    // The same left texture coordinate means both use the same glyph in the atlas.
    EXPECT_EQ(missing.glyphs[0].u0, question.glyphs[0].u0);
}

TEST(FontLoading, MissingOrBrokenFontIsLoggedAndDrawsNoText) {
    LogCapture log;
    Font missing;
    EXPECT_FALSE(missing.Load("/no/such/font.ttf", 32, 256, 256));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/font.ttf"));
    // Layout accepts a font that never loaded and returns no glyphs.
    EXPECT_TRUE(
        TextLayout::Layout(missing, "hello", 20, {100, 100}, TextAnchor::UpperLeft, true).glyphs.empty());

    Font broken;
    EXPECT_FALSE(
        broken.LoadFromMemory({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, 32, 256, 256, "junk"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "junk"));
    EXPECT_EQ(broken.Find('a'), nullptr);
}

}  // namespace
}  // namespace engine
