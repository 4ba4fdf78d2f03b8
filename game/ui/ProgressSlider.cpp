/*
 * Clamps the value, then sizes, places and colours the fill from it.
 */
#include "game/ui/ProgressSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hotel {

void ProgressSlider::SetValue(float value) {
    // NaN needs its own test because every comparison with it is false, and it would pass through
    // both limits.
    _value = std::isnan(value) || value < _minValue ? _minValue : std::min(value, 1.0f);
    Redraw();
}

void ProgressSlider::Redraw() {
    engine::RectTransform* background = _background ? _background->rectTransform() : nullptr;
    engine::RectTransform* fill = _fillImage ? _fillImage->rectTransform() : nullptr;
    if (!background || !fill) {
        if (!_reportedMissingImages) {
            _reportedMissingImages = true;
            engine::Log::Error("Progress slider '" + name() +
                               "' needs a background and a fill image on UI rectangles");
        }
        return;
    }
    // With a background 100 wide, spacing 4 and value 0.5, width is 48, the fill is 44 wide and
    // its centre lies at 26. Anchored left with a centred pivot, it spans 4 to 48.
    const float width = (background->rect().width - _spacing) * _value;
    fill->SetSizeWithCurrentAnchors(0, width - _spacing);
    fill->SetAnchoredPosition(engine::Vector2(width * 0.5f + _spacing * 0.5f, 0.0f));
    _fillImage->SetColor(_gradient.Evaluate(_value));
}

}  // namespace hotel
