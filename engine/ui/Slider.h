#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle (and an optional handle) and set by
// pressing or dragging along the slider.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Fired with the new value whenever the value changes, except through SetValueWithoutNotify.
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    void SetMinValue(float value);
    float maxValue() const { return max_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return direction_; }
    void SetDirection(Direction value);

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); a non-finite value is refused (logged).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 across the range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    // The fill's anchors span the filled part of its parent; the handle's anchors sit at the value.
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    float Constrain(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    int axis() const;
    bool reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
};

}  // namespace engine
