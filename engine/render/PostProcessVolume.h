#pragma once

#include "engine/render/ColorGrade.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A global post-processing volume: its grade applies to the whole picture by its weight. Several active
// volumes are applied in hierarchy order, each blending the result so far towards its own grade.
class PostProcessVolume : public Behaviour {
public:
    float weight() const { return weight_; }
    // Clamped to 0..1; a non-finite weight is ignored.
    void SetWeight(float weight);
    const ColorGrade& grade() const { return grade_; }
    void SetGrade(const ColorGrade& grade) { grade_ = grade; }

private:
    float weight_ = 1.0f;
    ColorGrade grade_ = ColorGrade::Night();
};

}  // namespace engine
