#pragma once

#include "engine/math/Vector3.h"
#include "framework/controllers/TinyBehaviourArrange.h"

namespace OrvexCore::Tools {

// Lays the children on a circle around the arranger (angle 0 on the +z side), optionally turned towards
// or away from the centre and shaken by random noise.
class CircleArrangeChildren : public Game::Behaviours::TinyBehaviourArrange {
public:
    enum class Align { None = 0, Out = 1, In = 2 };

    void SetRadius(float radius) { _radius = radius; }
    void SetAngleOffset(float degrees) { _angleOffset = degrees; }
    void SetOffset(engine::Vector3 offset) { _offset = offset; }
    void SetAlign(Align align) { _align = align; }
    void SetReverse(bool reverse) { _reverse = reverse; }
    void SetOffsetJiggle(engine::Vector3 jiggle) { _offsetJiggle = jiggle; }
    void SetAnglesJiggle(engine::Vector3 jiggle) { _anglesJiggle = jiggle; }
    void SetEqualStep(bool equalStep) { _equalStep = equalStep; }
    void SetStep(float degrees) { _step = degrees; }

protected:
    void ValidateInternal(bool animate) override;

private:
    engine::Vector3 Jiggle(engine::Vector3 range);

    float _radius = 1.0f;
    float _angleOffset = 0.0f;
    engine::Vector3 _offset;
    Align _align = Align::None;
    bool _reverse = false;
    engine::Vector3 _offsetJiggle;
    engine::Vector3 _anglesJiggle;
    bool _equalStep = true;
    float _step = 30.0f;
};

}  // namespace OrvexCore::Tools
