/*
 * Turns the UI of a frame into vertices, indices and draw commands. Build refreshes the layout,
 * walks the canvases in drawing order and passes their graphics to AddGraphic, which settles
 * colour and matrix and hands over to the image, text or plain rectangle path; joysticks follow
 * last, so they lie on top. Geometry is written by Quad and Radial, which also lengthen the last
 * command, so Begin has to run before them. As everything samples one atlas, a new command is
 * needed only when drawing changes between world and screen space.
 */
#include "engine/render/UIDrawListBuilder.h"
#include "engine/render/Camera.h"

#include <limits>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr float kInvisibleAlpha = 0.002f;
constexpr float kPressedShade = 0.75f;
// The knob's radius as a share of the base's: a base of 100 pixels gets a knob of 42.
constexpr float kKnobShare = 0.42f;

// Matches the atlas, whose pixels are premultiplied too: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
// 0.5). Alpha is clamped first, so a value above 1 does not brighten the colour.
Color32 Premultiplied(Color c) {
    float a = Mathf::Clamp01(c.a);
    return Color32::FromColor({c.r * a, c.g * a, c.b * a, a});
}

// Looks on the graphic's own object, then on its direct parent and no further. A label right under
// a button therefore changes with it, while one nested deeper keeps its own colour.
const Selectable* ControlOf(const Graphic& graphic) {
    if (const auto* own = graphic.GetComponent<Selectable>()) return own;
    const Transform* parent = graphic.transform().parent();
    return parent ? parent->gameObject().GetComponent<Selectable>() : nullptr;
}

// The point of the unit square's edge seen from its centre at `degrees`.
Vector2 SquareEdge(float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(radians), std::sin(radians)};
    // Stretches the direction until its larger part is 0.5: 0 degrees gives (1, 0.5) and 45
    // degrees the corner (1, 1). The larger part of a unit vector is never zero, so the division
    // holds.
    float scale = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * scale, 0.5f + d.y * scale};
}
}  // namespace

void UIDrawListBuilder::Build(Engine& engine, Vector2 viewportSize, UIDrawList& out) {
    out.Clear();
    out.viewportSize = viewportSize;
    // Comes first because the rectangles read below depend on it.
    engine.ui().UpdateLayout();
    std::vector<Graphic*> graphics;
    const Camera* camera = Camera::Main(engine);
    // Without a main camera both limits are infinite, so no world canvas is skipped for its
    // height.
    const float cutAway = camera ? camera->cutAwayHeight() : std::numeric_limits<float>::infinity();
    const float floor = camera ? camera->uiFloorHeight() : -std::numeric_limits<float>::infinity();
    for (Canvas* canvas : engine.ui().CanvasesInDrawOrder()) {
        const bool worldSpace = canvas->renderMode() == RenderMode::WorldSpace;
        // World labels of the storeys cut away above the one looked at go with them, and those of the
        // storeys below stay under its floor.
        if (worldSpace) {
            const float y = canvas->transform().position().y;
            // A canvas exactly at a limit is kept: with a floor of 0 and a cut at 3, labels from 0
            // to 3 are drawn.
            if (y > cutAway || y < floor) continue;
        }
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (const Graphic* graphic : graphics) AddGraphic(*graphic, worldSpace, out);
    }
    for (const FloatingJoystick* joystick : engine.FindObjectsOfType<FloatingJoystick>()) {
        if (joystick->isActiveAndEnabled() && joystick->visible()) AddJoystick(*joystick, out);
    }
}

Color UIDrawListBuilder::DisplayColor(const Graphic& graphic) {
    Color c = graphic.renderColor();
    const Selectable* control = ControlOf(graphic);
    if (!control) return c;
    // Tested before the pressed state, so a disabled button looks disabled even while pressed.
    if (!control->IsInteractable()) {
        float grey = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
        Color flat{grey, grey, grey, c.a};
        // Opaque red has a grey of 0.3, so it fades to (0.475, 0.225, 0.225) and darkens to about
        // (0.40, 0.19, 0.19). The alpha is then set from c, so the 0.85 affects only the colour.
        Color muted = Color::Lerp(c, flat, 0.75f) * 0.85f;
        return muted.WithAlpha(c.a * 0.75f);
    }
    // Only a Button has a pressed look here; other controls that can be used keep the plain
    // colour.
    const auto* button = dynamic_cast<const Button*>(control);
    if (button && button->isPressed())
        return Color(c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a);
    return c;
}

// Starts from the transform's own matrix and multiplies each ancestor in on the left, so a point
// goes through the innermost transform first. Working with whole matrices keeps the shear that a
// rotated child gets under an unevenly scaled parent.
Matrix4x4 UIDrawListBuilder::WorldMatrix(const Transform& transform) {
    Matrix4x4 m =
        Matrix4x4::TRS(transform.localPosition(), transform.localRotation(), transform.localScale());
    for (const Transform* t = transform.parent(); t; t = t->parent())
        m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
    return m;
}

void UIDrawListBuilder::AddGraphic(const Graphic& graphic, bool worldSpace, UIDrawList& out) {
    const Color color = DisplayColor(graphic);
    // Checked before Begin, so a skipped graphic opens no command. The alpha tested is the
    // displayed one, after any dimming by its control.
    if (color.a <= kInvisibleAlpha || !graphic.rectTransform()) return;
    Begin(worldSpace, out);
    const Matrix4x4 world = WorldMatrix(graphic.transform());
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        AddImage(*image, world, color, out);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        AddText(*text, world, color, out);
    } else {
        const Rect rect = graphic.rectTransform()->rect();
        const Sprite& white = atlas_->white();
        Quad(world, rect.min(), rect.max(), white.u0, white.v0, white.u1, white.v1, Premultiplied(color),
             out);
    }
}

const Sprite& UIDrawListBuilder::SpriteFor(const std::string& id) {
    if (id.empty()) return atlas_->white();
    if (const Sprite* sprite = atlas_->FindSprite(id)) return *sprite;
    // The insert succeeds only the first time, so a missing sprite is logged once per id and not
    // on every frame.
    if (reportedSprites_.insert(id).second)
        Log::Error("UI sprite '" + id + "' does not exist; drawn as a plain rectangle");
    return atlas_->white();
}

void UIDrawListBuilder::AddImage(const Image& image, const Matrix4x4& world, Color color, UIDrawList& out) {
    const Sprite& sprite = SpriteFor(image.sprite());
    const Color32 c = Premultiplied(color);
    Rect rect = image.rectTransform()->rect();
    // Sprites are square in the atlas, so the image takes the largest centred square: a 200 x 80
    // rectangle at the origin becomes 80 x 80 at x 60.
    if (image.preserveAspect() && rect.width != rect.height) {
        float side = std::min(rect.width, rect.height);
        Vector2 center = rect.center();
        rect = Rect(center.x - side * 0.5f, center.y - side * 0.5f, side, side);
    }
    if (image.type() == Image::Type::Simple) {
        // Only simple images are nine-sliced; the filled ones below draw the sprite whole, border
        // or not.
        if (sprite.border > 0.0f)
            Sliced(world, rect, sprite, c, out);
        else
            Quad(world, rect.min(), rect.max(), sprite.u0, sprite.v0, sprite.u1, sprite.v1, c, out);
        return;
    }
    // Nothing is drawn at zero, which also spares Radial a fan without area.
    const float f = image.fillAmount();
    if (f <= 0.0f) return;
    Vector2 min = rect.min(), max = rect.max();
    float u0 = sprite.u0, v0 = sprite.v0, u1 = sprite.u1, v1 = sprite.v1;
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            if (image.fillOrigin() == static_cast<int>(Image::OriginHorizontal::Left)) {
                max.x = min.x + rect.width * f;
                // Rectangle and texture shrink by the same share, so the picture is cut off and
                // not squeezed: at 0.25, a width of 200 shows the left quarter of the sprite in
                // 50.
                u1 = u0 + (u1 - u0) * f;
            } else {
                min.x = max.x - rect.width * f;
                u0 = u1 - (u1 - u0) * f;
            }
            Quad(world, min, max, u0, v0, u1, v1, c, out);
            return;
        case Image::FillMethod::Vertical:
            if (image.fillOrigin() == static_cast<int>(Image::OriginVertical::Bottom)) {
                max.y = min.y + rect.height * f;
                // v runs down while y runs up, so a fill from the bottom moves the upper texture
                // edge: for v from 0 to 1 and a fill of 0.25, v0 becomes 0.75.
                v0 = v1 - (v1 - v0) * f;
            } else {
                min.y = max.y - rect.height * f;
                v1 = v0 + (v1 - v0) * f;
            }
            Quad(world, min, max, u0, v0, u1, v1, c, out);
            return;
        case Image::FillMethod::Radial360:
            Radial(world, rect, sprite, image, c, out);
            return;
    }
}

void UIDrawListBuilder::AddText(const Text& text, const Matrix4x4& world, Color color, UIDrawList& out) {
    const Rect rect = text.rectTransform()->rect();
    // The text is laid out afresh on each build. A font that is not loaded gives no glyphs, so
    // nothing is drawn.
    TextLayout::Result layout =
        TextLayout::Layout(atlas_->font(), text.text(), static_cast<float>(text.fontSize()), rect.size(),
                           text.alignment(), text.wrap());
    const Color32 c = Premultiplied(color);
    const Vector2 origin = rect.min();
    // Glyph quads are relative to the rectangle's bottom-left corner, hence the added origin.
    for (const TextLayout::PlacedGlyph& g : layout.glyphs)
        Quad(world, origin + g.quad.min(), origin + g.quad.max(), g.u0, g.v0, g.u1, g.v1, c, out);
}

void UIDrawListBuilder::AddJoystick(const FloatingJoystick& joystick, UIDrawList& out) {
    // The pointers are used directly, so both ids must be among those the atlas was painted from.
    const Sprite* base = atlas_->FindSprite(SpriteLibrary::kJoystickBase);
    const Sprite* knob = atlas_->FindSprite(SpriteLibrary::kJoystickKnob);
    const float r = joystick.radiusPixels();
    const Vector2 b = joystick.basePosition(), k = joystick.knobPosition();
    // Joystick positions are already in screen pixels, so they need no transform.
    const Matrix4x4 identity = Matrix4x4::identity();
    const Color32 white = Premultiplied(Color::white());
    Begin(false, out);
    Quad(identity, b - Vector2(r, r), b + Vector2(r, r), base->u0, base->v0, base->u1, base->v1, white, out);
    // The knob follows the base because later triangles cover earlier ones.
    const float kr = r * kKnobShare;
    Quad(identity, k - Vector2(kr, kr), k + Vector2(kr, kr), knob->u0, knob->v0, knob->u1, knob->v1, white,
         out);
}

void UIDrawListBuilder::Begin(bool worldSpace, UIDrawList& out) {
    if (!out.commands.empty() && out.commands.back().worldSpace == worldSpace) return;
    // A command can stay empty, for example after a text without glyphs. It is switched to the new
    // space instead of leaving an empty draw call; its firstIndex still holds, as no index was
    // added since.
    if (!out.commands.empty() && out.commands.back().indexCount == 0) {
        out.commands.back().worldSpace = worldSpace;
        return;
    }
    out.commands.push_back({worldSpace, static_cast<std::uint32_t>(out.indices.size()), 0});
}

void UIDrawListBuilder::Quad(const Matrix4x4& world, Vector2 min, Vector2 max, float u0, float v0, float u1,
                             float v1, Color32 color, UIDrawList& out) {
    const std::uint32_t base = static_cast<std::uint32_t>(out.vertices.size());
    // Corners go clockwise from the top left, and v0 belongs to max.y because v counts down from
    // the top. With 8 vertices already in the list, the triangles are 8, 9, 10 and 8, 10, 11.
    out.vertices.push_back({world.MultiplyPoint3x4({min.x, max.y, 0}), u0, v0, color});
    out.vertices.push_back({world.MultiplyPoint3x4({max.x, max.y, 0}), u1, v0, color});
    out.vertices.push_back({world.MultiplyPoint3x4({max.x, min.y, 0}), u1, v1, color});
    out.vertices.push_back({world.MultiplyPoint3x4({min.x, min.y, 0}), u0, v1, color});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    out.commands.back().indexCount += 6;
}

void UIDrawListBuilder::Sliced(const Matrix4x4& world, const Rect& rect, const Sprite& sprite, Color32 color,
                               UIDrawList& out) {
    // One sprite pixel of border takes one unit of the rectangle, but at most half of either side.
    // In a 200 x 40 rectangle a border of 32 shrinks to 20, while the texture border stays whole,
    // so corners get smaller and do not overlap.
    const float border = std::min({sprite.border, rect.width * 0.5f, rect.height * 0.5f});
    const float uvBorder = sprite.border / static_cast<float>(atlas_->size());
    const float xs[4] = {rect.xMin(), rect.xMin() + border, rect.xMax() - border, rect.xMax()};
    // Runs from top to bottom, so that row 0 pairs with the top of the sprite in vs.
    const float ys[4] = {rect.yMax(), rect.yMax() - border, rect.yMin() + border, rect.yMin()};
    const float us[4] = {sprite.u0, sprite.u0 + uvBorder, sprite.u1 - uvBorder, sprite.u1};
    const float vs[4] = {sprite.v0, sprite.v0 + uvBorder, sprite.v1 - uvBorder, sprite.v1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Leaves out cells without area, such as the middle row when the two borders take up
            // the full height.
            if (xs[col + 1] <= xs[col] || ys[row] <= ys[row + 1]) continue;
            Quad(world, {xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}, us[col], vs[row], us[col + 1],
                 vs[row + 1], color, out);
        }
    }
}

void UIDrawListBuilder::Radial(const Matrix4x4& world, const Rect& rect, const Sprite& sprite,
                               const Image& image, Color32 color, UIDrawList& out) {
    // Fill origins 0 to 3 are the bottom, right, top and left edge; other values are clamped into
    // that range.
    static constexpr float kOriginDegrees[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kOriginDegrees[std::clamp(image.fillOrigin(), 0, 3)];
    const float sign = image.fillClockwise() ? -1.0f : 1.0f;
    // Angles grow anticlockwise as y points up, so a clockwise quarter from the top runs from 90
    // to 0 degrees.
    const float end = start + sign * image.fillAmount() * 360.0f;

    // Points along the rectangle's edge for a triangle fan. Steps of 45 degrees hit every corner
    // passed on the way; without a point there, the fan would cut the corner off.
    std::vector<Vector2> edge{SquareEdge(start)};
    const float step = 45.0f;
    // The loops start at the first multiple of 45 past the start and stop short of the end, so
    // neither is added twice. The quarter from 90 to 0 gives 90, 45 and 0.
    if (sign > 0) {
        for (float a = (std::floor(start / step) + 1.0f) * step; a < end; a += step)
            edge.push_back(SquareEdge(a));
    } else {
        for (float a = (std::ceil(start / step) - 1.0f) * step; a > end; a -= step)
            edge.push_back(SquareEdge(a));
    }
    edge.push_back(SquareEdge(end));

    auto vertex = [&](Vector2 st) {
        Vector3 p{rect.x + st.x * rect.width, rect.y + st.y * rect.height, 0.0f};
        // st.y counts up and v counts down, so v goes from v1 at the bottom to v0 at the top.
        return UIVertex{world.MultiplyPoint3x4(p), sprite.u0 + (sprite.u1 - sprite.u0) * st.x,
                        sprite.v1 + (sprite.v0 - sprite.v1) * st.y, color};
    };
    const std::uint32_t center = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.push_back(vertex({0.5f, 0.5f}));
    for (Vector2 st : edge) out.vertices.push_back(vertex(st));
    // Each neighbouring pair of edge points makes a triangle with the centre. A full circle has 9
    // points, the last on the same spot as the first, and so 8 triangles.
    for (std::uint32_t i = 0; i + 1 < edge.size(); ++i) {
        out.indices.insert(out.indices.end(), {center, center + 1 + i, center + 2 + i});
        out.commands.back().indexCount += 3;
    }
}

}  // namespace engine
