#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

// Places the characters of a text in a rectangle: lines break at '\n' and, when wrapping, between words
// at the rectangle's width (a word wider than the whole line is broken between characters); each line is
// aligned by the anchor and the block of lines is placed at its top, middle or bottom.
class TextLayout {
public:
    struct PlacedGlyph {
        // In the rectangle's space: origin at its bottom-left corner, y up.
        Rect quad;
        // Texture coordinates of the quad's top-left and bottom-right corners.
        float u0, v0, u1, v1;
    };
    struct Line {
        std::u32string text;
        float x = 0;
        float baseline = 0;
        float width = 0;
    };
    struct Result {
        std::vector<PlacedGlyph> glyphs;
        std::vector<Line> lines;
        // Width of the widest line and height of the block of lines.
        Vector2 size;
    };

    // `fontSize` is the em size in the rectangle's units. Empty when the font is not loaded.
    static Result Layout(const Font& font, std::string_view utf8, float fontSize, Vector2 rectSize,
                         TextAnchor anchor, bool wrap);
    // Invalid sequences become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);
    // Width of a run of characters on one line at the font's baked size.
    static float MeasureBaked(const Font& font, std::u32string_view run);
};

}  // namespace engine
