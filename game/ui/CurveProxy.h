/*
 * Wraps an engine animation curve as an IEvaluatable<float>, passing t straight through to it.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/ui/IEvaluatable.h"

namespace hotel {

// Evaluates an animation curve.
class CurveProxy : public IEvaluatable<float> {
public:
    explicit CurveProxy(engine::AnimationCurve curve) : _animationCurve(std::move(curve)) {}
    float Evaluate(float t) const override { return _animationCurve.Evaluate(t); }

private:
    // Held by value and moved in by the constructor.
    engine::AnimationCurve _animationCurve;
};

}  // namespace hotel
