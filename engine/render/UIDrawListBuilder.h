#pragma once

#include <set>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/UIAtlas.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/Rect.h"

namespace engine {

class Engine;
class FloatingJoystick;
class Graphic;
class Image;
class Text;
class Transform;

// Turns the canvases of an engine into a UIDrawList: images (whole, nine-sliced, or filled horizontally,
// vertically or radially), texts, the pressed and disabled looks of controls, canvas-group opacity, and
// the floating joysticks that are visible, drawn over everything. Pure C++, testable headless.
class UIDrawListBuilder {
public:
    explicit UIDrawListBuilder(const UIAtlas& atlas) : atlas_(&atlas) {}

    // Lays the UI out for this frame, then draws every canvas in the UI system's drawing order.
    void Build(Engine& engine, Vector2 viewportSize, UIDrawList& out);

    // The colour a graphic is drawn with: its own, faded by its canvas groups, and darkened while its
    // control is pressed or greyed while the control is not interactable.
    static Color DisplayColor(const Graphic& graphic);
    // A transform's local-to-world matrix.
    static Matrix4x4 WorldMatrix(const Transform& transform);

private:
    void AddGraphic(const Graphic& graphic, bool worldSpace, UIDrawList& out);
    void AddImage(const Image& image, const Matrix4x4& world, Color color, UIDrawList& out);
    void AddText(const Text& text, const Matrix4x4& world, Color color, UIDrawList& out);
    void AddJoystick(const FloatingJoystick& joystick, UIDrawList& out);
    const Sprite& SpriteFor(const std::string& id);

    void Begin(bool worldSpace, UIDrawList& out);
    // A quad from local corners min..max with texture corners (u0, v0) at the top-left.
    void Quad(const Matrix4x4& world, Vector2 min, Vector2 max, float u0, float v0, float u1, float v1,
              Color32 color, UIDrawList& out);
    void Sliced(const Matrix4x4& world, const Rect& rect, const Sprite& sprite, Color32 color,
                UIDrawList& out);
    void Radial(const Matrix4x4& world, const Rect& rect, const Sprite& sprite, const Image& image,
                Color32 color, UIDrawList& out);

    const UIAtlas* atlas_;
    std::set<std::string, std::less<>> reportedSprites_;
};

}  // namespace engine
