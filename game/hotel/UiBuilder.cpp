/*
 * Creates screen UI objects through the engine and sets them up in code. Rect and Fill make the
 * rectangles, Image and Label add a component to a rectangle the caller passes in, and Bar
 * combines these into a slider. ScreenCanvas supplies the root whose transform callers use as
 * parent.
 */
#include "game/hotel/UiBuilder.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace hotel {

// Created without a parent, so the canvas is a root of its own. Sizes given to the other methods
// are in units of the 1080 x 1920 reference set here.
engine::Canvas* UiBuilder::ScreenCanvas(const std::string& name, int sortingOrder) {
    engine::RectTransform* rect = engine::RectTransform::Create(*engine_, name);
    auto* canvas = rect->gameObject().AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = rect->gameObject().AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    return canvas;
}

engine::RectTransform* UiBuilder::Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(*engine_, name, parent);
    // Both anchors are the same point, so the size delta is the full size and does not stretch
    // with the parent. Anchor {0.5, 0.6}, position {0, 0} and size {900, 200} in a 1080 x 1920
    // parent give a centre at x 540, spanning 90 to 990.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::RectTransform* UiBuilder::Fill(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(*engine_, name, parent);
    // Anchors on opposite corners with zero offsets keep the edges on the parent's edges, even
    // when its size changes.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::Image* UiBuilder::Image(engine::RectTransform* rect, engine::Color color, const std::string& sprite) {
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    // Pictures never catch touches: presses must reach the joystick and the buttons.
    image->SetRaycastTarget(false);
    image->SetColor(color);
    // With no sprite name the image is left with its colour alone.
    if (!sprite.empty()) image->SetSprite(sprite);
    return image;
}

engine::Text* UiBuilder::Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                               engine::Color color) {
    auto* label = rect->gameObject().AddComponent<engine::Text>();
    // Text is kept out of touches for the same reason as pictures, so a caption does not block the
    // button under it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

engine::Slider* UiBuilder::Bar(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, engine::Color back,
                               engine::Color fill) {
    engine::RectTransform* rect = Rect(name, parent, anchor, position, size);
    Image(rect, back);
    // The fill is a child of the background rectangle and needs to exist before the slider can be
    // given it.
    engine::RectTransform* fillRect = Fill("Fill", rect);
    Image(fillRect, fill);
    auto* slider = rect->gameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    // The range is set before the value, so the starting 0 is applied within 0 to 1.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetValue(0.0f);
    return slider;
}

}  // namespace hotel
