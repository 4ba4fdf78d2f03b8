#pragma once

#include "engine/math/Gradient.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
}

namespace hotel {

// A horizontal bar inside a background, filled to its value and coloured by a gradient of it. It never
// draws less than its minimum.
class ProgressSlider : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Image* _background = nullptr;
    engine::Image* _fillImage = nullptr;
    float _spacing = 0.0f;
    float _minValue = 0.1f;
    engine::Gradient _gradient;

    float Value() const { return _value; }
    // Stored within _minValue..1 (a value that is not a number counts as the minimum), then redrawn.
    void SetValue(float value);
    // Draws the current value again, after the scene changed the fields.
    void Redraw();

private:
    float _value = 0.0f;
    bool _reportedMissingImages = false;
};

}  // namespace hotel
