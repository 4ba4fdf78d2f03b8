/*
 * Bakes a TrueType font into a one-byte-per-pixel bitmap with stb_truetype, then answers glyph and
 * kerning lookups from tables filled during the bake. Load reads the bytes and hands them to
 * LoadFromMemory, which rebuilds the bitmap, metrics, glyph map and kerning map and raises loaded_
 * last. PlaceInAtlas has to follow every successful load, because baking starts from fresh glyphs
 * whose texture coordinates are zero.
 */
#include "engine/render/Font.h"

#include <fstream>
#include <iterator>

#include "engine/events/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {
// Empty pixels kept between packed glyphs so that neighbours do not touch in the bitmap.
constexpr int kPadding = 2;

// Unique only while right is below 256; Kerning and the bake keep both below 127. 'A' (65) and 'V'
// (86) give 65 * 256 + 86 = 16726.
std::uint32_t PairKey(std::uint32_t left, std::uint32_t right) {
    return left << 8 | right;
}
}  // namespace

std::vector<std::uint32_t> Font::BakedCodepoints() {
    std::vector<std::uint32_t> out;
    for (std::uint32_t c = 32; c < 127; ++c) out.push_back(c);
    for (std::uint32_t c = 160; c < 256; ++c) out.push_back(c);
    for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu,
                            0x2190u, 0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2713u, 0xFFFDu})
        out.push_back(c);
    return out;
}

bool Font::Load(const std::string& path, float emPixels, int bitmapWidth, int bitmapHeight) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Font file not found: " + path + " (install fonts-dejavu-core); texts will not be drawn");
        loaded_ = false;
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(std::move(bytes), emPixels, bitmapWidth, bitmapHeight, path);
}

bool Font::LoadFromMemory(std::vector<unsigned char> ttf, float emPixels, int bitmapWidth, int bitmapHeight,
                          const std::string& what) {
    // Cleared first so that each early return below leaves Find answering null.
    loaded_ = false;
    glyphs_.clear();
    kerning_.clear();
    stbtt_fontinfo info;
    // Shorter than a font's table directory cannot be a font; stb_truetype trusts what it is given.
    const int offset = ttf.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) {
        Log::Error("Font " + what + " is not a readable TrueType font; texts will not be drawn");
        return false;
    }
    emPixels_ = emPixels;
    bitmapWidth_ = bitmapWidth;
    bitmapHeight_ = bitmapHeight;
    bitmap_.assign(static_cast<size_t>(bitmapWidth) * static_cast<size_t>(bitmapHeight), 0);

    // Glyph index 0 means the font lacks the character. Leaving those out lets Find fall back to
    // '?' instead of a baked missing-glyph box; the space is kept regardless.
    std::vector<std::uint32_t> codepoints;
    for (std::uint32_t c : BakedCodepoints())
        if (stbtt_FindGlyphIndex(&info, static_cast<int>(c)) != 0 || c == ' ') codepoints.push_back(c);
    // The range only points at asInts and packed, so both must outlive the packing call. packed[i]
    // describes codepoints[i].
    std::vector<int> asInts(codepoints.begin(), codepoints.end());
    std::vector<stbtt_packedchar> packed(codepoints.size());
    stbtt_pack_range range{};
    // STBTT_POINT_SIZE makes stb map the em, not ascent to descent, to this size, which matches
    // the scale used for the metrics and kerning below.
    range.font_size = STBTT_POINT_SIZE(emPixels);
    range.array_of_unicode_codepoints = asInts.data();
    range.num_chars = static_cast<int>(asInts.size());
    range.chardata_for_range = packed.data();

    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, bitmap_.data(), bitmapWidth, bitmapHeight, 0, kPadding, nullptr)) {
        Log::Error("Font " + what + ": could not start packing glyphs");
        return false;
    }
    // Zero when some glyph found no room; the load still goes on with those that fitted.
    int packedAll = stbtt_PackFontRanges(&pack, ttf.data(), 0, &range, 1);
    stbtt_PackEnd(&pack);
    if (!packedAll)
        Log::Warning("Font " + what + ": not every glyph fitted the bitmap; some characters will be missing");

    float scale = stbtt_ScaleForMappingEmToPixels(&info, emPixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale;
    descent_ = static_cast<float>(descent) * scale;
    lineGap_ = static_cast<float>(gap) * scale;

    for (size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        // An entry still zeroed was not packed. A space also has little or nothing to draw, but
        // its advance keeps it.
        if (p.x1 <= p.x0 && p.xadvance == 0.0f) continue;
        Glyph g;
        g.x0 = p.xoff;
        g.x1 = p.xoff2;
        // stb measures y downwards and Glyph upwards, so signs flip and top and bottom swap: yoff
        // -10 and yoff2 2 become y0 -2 and y1 10.
        g.y0 = -p.yoff2;
        g.y1 = -p.yoff;
        g.advance = p.xadvance;
        g.bitmapX = p.x0;
        g.bitmapY = p.y0;
        g.bitmapWidth = p.x1 - p.x0;
        g.bitmapHeight = p.y1 - p.y0;
        glyphs_[codepoints[i]] = g;
    }
    // Tries 95 * 95 = 9025 pairs but stores only the non-zero ones; Kerning reads an absent pair
    // as 0.
    for (std::uint32_t a = 32; a < 127; ++a) {
        for (std::uint32_t b = 32; b < 127; ++b) {
            int kern = stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b));
            if (kern != 0) kerning_[PairKey(a, b)] = static_cast<float>(kern) * scale;
        }
    }
    loaded_ = !glyphs_.empty();
    if (!loaded_) Log::Error("Font " + what + " has none of the needed characters; texts will not be drawn");
    return loaded_;
}

// The pointer goes into glyphs_, so it must not be kept across another load, which clears the map.
const Glyph* Font::Find(std::uint32_t codepoint) const {
    if (!loaded_) return nullptr;
    auto it = glyphs_.find(codepoint);
    if (it == glyphs_.end()) it = glyphs_.find('?');
    return it == glyphs_.end() ? nullptr : &it->second;
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    if (left >= 127 || right >= 127 || kerning_.empty()) return 0.0f;
    auto it = kerning_.find(PairKey(left, right));
    return it == kerning_.end() ? 0.0f : it->second;
}

// v0 is the glyph's top row and so belongs with y1, v1 with y0. A glyph at bitmapX 20, 10 wide, in
// a bitmap placed at x 100 of a 1000 wide atlas gets u from 0.12 to 0.13.
void Font::PlaceInAtlas(int x, int y, int atlasWidth, int atlasHeight) {
    const float w = static_cast<float>(atlasWidth), h = static_cast<float>(atlasHeight);
    for (auto& [codepoint, g] : glyphs_) {
        g.u0 = static_cast<float>(x + g.bitmapX) / w;
        g.u1 = static_cast<float>(x + g.bitmapX + g.bitmapWidth) / w;
        g.v0 = static_cast<float>(y + g.bitmapY) / h;
        g.v1 = static_cast<float>(y + g.bitmapY + g.bitmapHeight) / h;
    }
}

}  // namespace engine
