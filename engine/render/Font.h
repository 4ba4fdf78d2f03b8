#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One baked character. Offsets are from the pen position on the baseline, y up, in baked pixels; the
// texture coordinates are filled in once the bitmap has a place in an atlas.
struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float advance = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Where the glyph sits in the font's own bitmap.
    int bitmapX = 0, bitmapY = 0, bitmapWidth = 0, bitmapHeight = 0;
};

// A TrueType font baked at one size into an alpha bitmap: Latin-1 plus the few symbols the game writes
// (ellipsis, dashes, bullets, arrows, the euro sign). Sizes are in pixels of the baked em; layouts scale
// them to the size they want.
class Font {
public:
    // Reads and bakes the file; false, with a logged error, when it is missing or not a usable font.
    bool Load(const std::string& path, float emPixels, int bitmapWidth, int bitmapHeight);
    // The same from the bytes of a font file.
    bool LoadFromMemory(std::vector<unsigned char> ttf, float emPixels, int bitmapWidth, int bitmapHeight,
                        const std::string& what);
    bool loaded() const { return loaded_; }

    // The glyph of a character, '?' for one the font lacks; null when nothing is loaded.
    const Glyph* Find(std::uint32_t codepoint) const;
    bool Has(std::uint32_t codepoint) const { return glyphs_.count(codepoint) > 0; }
    // The kerning adjustment between two characters, in baked pixels (ASCII pairs only).
    float Kerning(std::uint32_t left, std::uint32_t right) const;

    float emPixels() const { return emPixels_; }
    float ascent() const { return ascent_; }
    // Negative: below the baseline.
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    const std::vector<std::uint8_t>& bitmap() const { return bitmap_; }
    int bitmapWidth() const { return bitmapWidth_; }
    int bitmapHeight() const { return bitmapHeight_; }
    // Sets the glyphs' texture coordinates for the bitmap copied to (x, y) of an atlas of the given size.
    void PlaceInAtlas(int x, int y, int atlasWidth, int atlasHeight);

    static std::vector<std::uint32_t> BakedCodepoints();

private:
    bool loaded_ = false;
    float emPixels_ = 0;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, float> kerning_;
    std::vector<std::uint8_t> bitmap_;
    int bitmapWidth_ = 0, bitmapHeight_ = 0;
};

}  // namespace engine
