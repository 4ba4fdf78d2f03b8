#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A soft dark disc on the ground under a character, in place of a real shadow. The ground is taken to be
// at the height of the object's origin (characters stand with their origin at their feet).
class BlobShadow : public Component {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius > 0.0f ? radius : radius_; }
    // 0..1: how dark the centre of the disc is.
    float opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity < 0.0f ? 0.0f : (opacity > 1.0f ? 1.0f : opacity); }

private:
    float radius_ = 0.45f;
    float opacity_ = 0.45f;
};

}  // namespace engine
