/*
 * Turns UTF-8 text into positioned glyph quads. Layout decodes it to code points, splits it at
 * newlines, has each paragraph wrapped, then places the lines downwards from the first baseline.
 * Wrapping works in the font's baked pixels and placement in the rectangle's units, with one scale
 * factor between them. MeasureBaked serves both breaking and alignment.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace engine {

namespace {

// Slack in baked pixels, so that rounding in the summed widths does not break a line that just
// fits: at a limit of 100, a width of 100.005 still stays on the line.
constexpr float kFitTolerance = 0.01f;

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0;
}

// Breaks one paragraph into lines no wider than maxWidth (in baked pixels).
void WrapParagraph(const Font& font, std::u32string_view paragraph, float maxWidth, bool wrap,
                   std::vector<std::u32string>& lines) {
    if (!wrap) {
        lines.emplace_back(paragraph);
        return;
    }
    std::u32string line;
    float lineWidth = 0;
    size_t i = 0;
    // Spaces at a break are dropped; those that start the paragraph are kept.
    bool atParagraphStart = true;
    auto flush = [&] {
        while (!line.empty() && IsSpace(line.back())) line.pop_back();
        lines.push_back(std::move(line));
        // A moved-from string has an unspecified value, so it is cleared before being filled
        // again.
        line.clear();
        lineWidth = 0;
        atParagraphStart = false;
    };
    while (i < paragraph.size()) {
        // Each pass takes a run of spaces and the word after it. Either can be empty: the spaces
        // at the start of a paragraph, the word at its end.
        size_t spaceStart = i;
        while (i < paragraph.size() && IsSpace(paragraph[i])) ++i;
        std::u32string_view spaces = paragraph.substr(spaceStart, i - spaceStart);
        size_t wordStart = i;
        while (i < paragraph.size() && !IsSpace(paragraph[i])) ++i;
        std::u32string_view word = paragraph.substr(wordStart, i - wordStart);

        float spaceWidth = TextLayout::MeasureBaked(font, spaces);
        float wordWidth = TextLayout::MeasureBaked(font, word);
        // The spaces count towards the fit: a line of 60, a space of 5 and a word of 40 make 105,
        // which breaks at a limit of 100.
        if (!line.empty() && lineWidth + spaceWidth + wordWidth > maxWidth + kFitTolerance) flush();
        if (line.empty() && !atParagraphStart) {
            spaces = {};
            spaceWidth = 0;
        }
        if (wordWidth <= maxWidth + kFitTolerance || word.empty()) {
            line.append(spaces);
            line.append(word);
            lineWidth += spaceWidth + wordWidth;
            continue;
        }
        // A word wider than a whole line: put as many characters on each line as fit, at least one.
        for (char32_t c : word) {
            float w = TextLayout::MeasureBaked(font, std::u32string_view(&c, 1));
            // Without the check for an empty line, a character wider than the limit would first
            // push out a blank line.
            if (!line.empty() && lineWidth + w > maxWidth + kFitTolerance) flush();
            line.push_back(c);
            lineWidth += w;
        }
    }
    // Also runs for an empty paragraph, so a blank line in the text keeps its height and the list
    // of lines is never empty.
    flush();
}

}  // namespace

std::u32string TextLayout::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte tell how many bytes follow: 0xC3 has one, 0xE2 two, 0xF0
        // three. A stray continuation byte such as 0x82 gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || s.size() - i <= static_cast<size_t>(extra)) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding picks up again at the next one: E2 82 at the
            // end of the text gives two U+FFFD.
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte. For C3 A9 that is 3, and the next
        // byte makes it 3 << 6 | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is
        // rejected as overlong; surrogates and values past U+10FFFF are rejected too.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

float TextLayout::MeasureBaked(const Font& font, std::u32string_view run) {
    float width = 0;
    for (size_t i = 0; i < run.size(); ++i) {
        const Glyph* g = font.Find(run[i]);
        // A character the font lacks adds neither advance nor kerning with the next one. Layout
        // moves its pen by the same rule, so measured width and placed glyphs agree.
        if (!g) continue;
        width += g->advance;
        if (i + 1 < run.size()) width += font.Kerning(run[i], run[i + 1]);
    }
    return width;
}

TextLayout::Result TextLayout::Layout(const Font& font, std::string_view utf8, float fontSize,
                                      Vector2 rectSize, TextAnchor anchor, bool wrap) {
    Result result;
    if (!font.loaded() || fontSize <= 0.0f || utf8.empty()) return result;
    // At font size 24 and an em of 48 baked pixels the scale is 0.5, so a rectangle 200 wide holds
    // 400 baked pixels.
    const float scale = fontSize / font.emPixels();
    const float maxWidth = std::max(rectSize.x, 0.0f) / scale;

    std::u32string text = DecodeUtf8(utf8);
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        std::u32string_view paragraph = std::u32string_view(text).substr(
            start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
        WrapParagraph(font, paragraph, maxWidth, wrap, lines);
        // A text that ends in a newline reaches this with an empty paragraph, which becomes a last
        // blank line.
        if (end == std::u32string::npos) break;
        start = end + 1;
    }

    // Anchors count row by row from the top left: 5 gives column 2 and row 1, right-aligned in the
    // middle.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    const float lineHeight = font.lineHeight() * scale;
    const float ascent = font.ascent() * scale;
    // Reaches from the first line's ascent to the last line's descent, which is taken as negative
    // below the baseline: 38, -10 and a line height of 50 give 148 for three lines at scale 1.
    const float blockHeight =
        (font.ascent() - font.descent()) * scale + lineHeight * static_cast<float>(lines.size() - 1);
    // y points up: a block 40 high in a rectangle of 100 has its top at 100, 70 or 40.
    const float top = row == 0 ? rectSize.y : row == 1 ? (rectSize.y + blockHeight) * 0.5f : blockHeight;

    float baseline = top - ascent;
    for (std::u32string& text32 : lines) {
        Line line;
        // Measured again as a whole, because the widths summed while wrapping leave out the
        // kerning between the pieces.
        line.width = MeasureBaked(font, text32) * scale;
        line.x = column == 0   ? 0.0f
                 : column == 1 ? (rectSize.x - line.width) * 0.5f
                               : rectSize.x - line.width;
        line.baseline = baseline;
        float pen = line.x;
        for (size_t i = 0; i < text32.size(); ++i) {
            const Glyph* g = font.Find(text32[i]);
            if (!g) continue;
            // Glyphs without area, such as a space, only move the pen.
            if (g->x1 > g->x0 && g->y1 > g->y0) {
                Rect quad = Rect::MinMax({pen + g->x0 * scale, baseline + g->y0 * scale},
                                         {pen + g->x1 * scale, baseline + g->y1 * scale});
                result.glyphs.push_back({quad, g->u0, g->v0, g->u1, g->v1});
            }
            pen += g->advance * scale;
            if (i + 1 < text32.size()) pen += font.Kerning(text32[i], text32[i + 1]) * scale;
        }
        result.size.x = std::max(result.size.x, line.width);
        line.text = std::move(text32);
        result.lines.push_back(std::move(line));
        baseline -= lineHeight;
    }
    result.size.y = blockHeight;
    return result;
}

}  // namespace engine
