#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

// Where a sprite sits in the UI atlas. (u0, v0) is its top-left corner, (u1, v1) its bottom-right.
struct Sprite {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Its size in atlas pixels, and its nine-slice border in the same pixels (0 when drawn whole).
    float pixels = 0;
    float border = 0;
};

// The single texture all UI is drawn from: the baked glyphs of the UI font and the sprites painted in
// code. With one texture, every canvas can be drawn in one batch. Pixels are premultiplied RGBA.
class UIAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr int kSpriteSize = 128;
    static constexpr float kFontEmPixels = 48.0f;
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Bakes the font at `fontPath` (a missing font is logged and leaves texts undrawn) and paints the
    // sprites of the SpriteLibrary.
    explicit UIAtlas(const std::string& fontPath = kDefaultFontPath);

    int size() const { return kSize; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    const Font& font() const { return font_; }

    // Null for an id the atlas does not have.
    const Sprite* FindSprite(std::string_view id) const;
    // A solid white patch, used for plain rectangles.
    const Sprite& white() const { return white_; }
    // The atlas pixel under texture coordinates (premultiplied RGBA).
    std::uint32_t PixelAt(float u, float v) const;

private:
    void CopyFont();
    void PaintSprites();

    std::vector<std::uint8_t> pixels_;
    Font font_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    Sprite white_;
};

}  // namespace engine
