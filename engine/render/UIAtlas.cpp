/*
 * Composes the UI texture once, in the constructor: glyphs go in the upper half, sprites in a grid
 * below. Both steps write to the same pixel buffer and record where things landed, in the font for
 * glyphs and in the sprite map for sprites. After that the atlas is only read.
 */
#include "engine/render/UIAtlas.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePainter.h"

namespace engine {

namespace {
// Leaves 512 rows for sprites, which is 4 rows of 8 slots, so the library can have at most 32 ids.
constexpr int kFontRegionHeight = UIAtlas::kSize / 2;
}

UIAtlas::UIAtlas(const std::string& fontPath) : pixels_(static_cast<size_t>(kSize * kSize * 4), 0) {
    // If loading fails, the glyph half stays transparent and the sprites are painted all the same.
    if (font_.Load(fontPath, kFontEmPixels, kSize, kFontRegionHeight)) CopyFont();
    PaintSprites();
}

void UIAtlas::CopyFont() {
    const auto& alpha = font_.bitmap();
    for (int row = 0; row < font_.bitmapHeight(); ++row) {
        for (int x = 0; x < font_.bitmapWidth(); ++x) {
            std::uint8_t a = alpha[static_cast<size_t>(row * font_.bitmapWidth() + x)];
            std::uint8_t* p = &pixels_[static_cast<size_t>((row * kSize + x) * 4)];
            // Coverage in all four channels is white premultiplied by that coverage, so a glyph
            // can be tinted just like a sprite.
            p[0] = p[1] = p[2] = p[3] = a;
        }
    }
    font_.PlaceInAtlas(0, 0, kSize, kSize);
}

void UIAtlas::PaintSprites() {
    const int perRow = kSize / kSpriteSize;
    int slot = 0;
    for (std::string_view id : SpriteLibrary::Ids()) {
        SpritePainter painter(kSpriteSize);
        SpriteLibrary::Paint(id, painter);
        // Slot 9 is column 1 of row 1, which puts it at x 128 and y 512 + 128 = 640.
        const int x0 = (slot % perRow) * kSpriteSize, y0 = kFontRegionHeight + (slot / perRow) * kSpriteSize;
        ++slot;
        const std::vector<std::uint8_t> image = painter.Pixels();
        for (int row = 0; row < kSpriteSize; ++row) {
            std::copy_n(&image[static_cast<size_t>(row * kSpriteSize * 4)], kSpriteSize * 4,
                        &pixels_[static_cast<size_t>(((y0 + row) * kSize + x0) * 4)]);
        }
        const float n = static_cast<float>(kSize);
        Sprite sprite{static_cast<float>(x0) / n,
                      static_cast<float>(y0) / n,
                      static_cast<float>(x0 + kSpriteSize) / n,
                      static_cast<float>(y0 + kSpriteSize) / n,
                      static_cast<float>(kSpriteSize),
                      SpriteLibrary::Border(id, kSpriteSize)};
        sprites_.emplace(std::string(id), sprite);
        if (id == SpriteLibrary::kWhite) {
            // Sampled well inside, so that filtering never reaches the neighbours.
            const float mid = (static_cast<float>(kSpriteSize) * 0.5f) / n;
            // Both corners are the same texture point, so a quad of any size samples one colour;
            // the border of 0 keeps it from being sliced.
            white_ = {sprite.u0 + mid, sprite.v0 + mid, sprite.u0 + mid, sprite.v0 + mid, 1.0f, 0.0f};
        }
    }
}

// The map's transparent comparison finds a string_view without building a string.
const Sprite* UIAtlas::FindSprite(std::string_view id) const {
    auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::uint32_t UIAtlas::PixelAt(float u, float v) const {
    // A coordinate of exactly 1 would give 1024, so it is clamped to the last pixel, 1023.
    int x = std::clamp(static_cast<int>(u * kSize), 0, kSize - 1);
    int y = std::clamp(static_cast<int>(v * kSize), 0, kSize - 1);
    const std::uint8_t* p = &pixels_[static_cast<size_t>((y * kSize + x) * 4)];
    // Red sits in the highest byte and alpha in the lowest: opaque red is 0xFF0000FF.
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace engine
