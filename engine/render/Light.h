#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The sun: a directional light shining along its object's forward axis. The first active, enabled light
// found lights the scene.
class Light : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    // Negative intensities are taken as 0.
    void SetIntensity(float intensity) { intensity_ = intensity < 0.0f ? 0.0f : intensity; }

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

}  // namespace engine
