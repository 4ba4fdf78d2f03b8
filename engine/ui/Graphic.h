#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IAlpha.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. A graphic that is a raycast target catches the pointer over its
// rectangle, for itself and for the handlers on its object and the objects above it.
class Graphic : public Behaviour, public IAlpha {
public:
    Color color() const { return color_; }
    void SetColor(Color value) { color_ = value; }
    float alpha() const override { return color_.a; }
    // Clamped to 0..1; a non-finite value is refused (logged).
    void SetAlpha(float value) override;
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The colour to draw with: the graphic's colour with the alpha of its canvas groups applied.
    Color renderColor() const;
    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether the screen point falls on this graphic; the rectangle by default.
    virtual bool Raycast(Vector2 screenPoint) const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
