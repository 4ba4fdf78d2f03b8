/*
 * Adapts a stored gradient to IEvaluatable, so code that knows only the interface can ask for a
 * colour at a time.
 */
#pragma once

#include "engine/math/Gradient.h"
#include "game/ui/IEvaluatable.h"

namespace hotel {

// Evaluates a colour gradient.
class GradientProxy : public IEvaluatable<engine::Color> {
public:
    explicit GradientProxy(engine::Gradient gradient) : _gradient(std::move(gradient)) {}
    engine::Color Evaluate(float t) const override { return _gradient.Evaluate(t); }

private:
    engine::Gradient _gradient;
};

}  // namespace hotel
