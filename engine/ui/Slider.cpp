/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill and a handle. Every change
 * of the value or its limits goes through Set, which constrains, stores, redraws and then
 * notifies. Pointer input takes the reverse path: a screen point becomes a fraction of the track,
 * then a value through SetNormalizedValue. The visuals depend only on the value, the limits and
 * the direction, so UpdateVisuals can be run at any time.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) {
        Log::Error("Slider '" + name() + "': ignoring a non-finite minimum");
        return;
    }
    min_ = wholeNumbers_ ? std::round(value) : value;
    // Runs the current value through the new limit, which may move it and fire onValueChanged.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) {
        Log::Error("Slider '" + name() + "': ignoring a non-finite maximum");
        return;
    }
    max_ = wholeNumbers_ ? std::round(value) : value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    // Switching the option off leaves the limits rounded.
    if (value) {
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    Set(value_, true);
}

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float value) {
    if (!std::isfinite(value)) {
        Log::Error("Slider '" + name() + "': ignoring a non-finite value");
        return;
    }
    // In a range of 10 to 20, 0.25 gives 12.5, which Constrain rounds to 13 with whole numbers.
    Set(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(value)), true);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& data) {
    SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data.position);
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) {
        Log::Error("Slider '" + name() + "': ignoring a non-finite value");
        return;
    }
    float constrained = Constrain(value);
    // Compared after constraining, so dragging on beyond the end of the range does not fire again.
    bool changed = constrained != value_;
    value_ = constrained;
    // Runs even if the value stayed the same, since a new limit changes the fraction. It comes
    // before the event so that listeners find the visuals up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::Constrain(float value) const {
    // The limits may be the wrong way round, for instance while they are set one after the other,
    // so they are ordered first.
    float clamped = Mathf::Clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::UpdateVisuals() {
    float fraction = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 low{0.0f, 0.0f};
        Vector2 high{1.0f, 1.0f};
        // At 0.3, a reversed fill spans 0.7 to 1 and a normal one 0 to 0.3; the other axis stays
        // stretched.
        if (reversed()) {
            (a == 0 ? low.x : low.y) = 1.0f - fraction;
        } else {
            (a == 0 ? high.x : high.y) = fraction;
        }
        fill->SetAnchors(low, high);
    }
    // Both anchors meet at the value along the slider's axis, so the handle's length there comes
    // from its sizeDelta alone.
    if (RectTransform* handle = handleRect_.get()) {
        float at = reversed() ? 1.0f - fraction : fraction;
        Vector2 low{0.0f, 0.0f};
        Vector2 high{1.0f, 1.0f};
        (a == 0 ? low.x : low.y) = at;
        (a == 0 ? high.x : high.y) = at;
        handle->SetAnchors(low, high);
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // Blocks the pointer only; SetValue from code still works.
    if (!IsInteractable()) return;
    // The track is the fill's parent, or the handle's, or the slider itself.
    const RectTransform* track = nullptr;
    // The fill is listed first, so its parent wins over the handle's.
    for (const RectTransform* part : {fillRect_.get(), handleRect_.get()}) {
        if (!track && part) track = ComponentType::Cast<const RectTransform>(part->parent());
    }
    if (!track) track = ComponentType::Cast<const RectTransform>(&transform());
    Vector2 local;
    if (!track || !track->ScreenPointToLocalPoint(screenPoint, local)) return;
    Rect r = track->rect();
    const int a = axis();
    float fraction = a == 0 ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x)
                            : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
    // Pressing 30% from the left of a right-to-left slider gives 0.7.
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

}  // namespace engine
