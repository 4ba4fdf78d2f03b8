/*
 * Builds evaluators for number and colour fades and hands them to Animate, which samples them as
 * time passes. The Routine variants return the routine for the caller to run, while the others
 * start it on the sender.
 */
#include "game/ui/Animations.h"

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/CurveProxy.h"
#include "game/ui/GradientProxy.h"

namespace hotel {

engine::Routine Animations::ValueFadeRoutine(float startValue, float endValue,
                                             std::function<void(float)> actualize, float duration) {
    // The curve's time runs from 0 to 1 because Animate passes elapsed / duration: 0.5 s into a 2
    // s fade samples it at 0.25. Shared ownership keeps the curve alive after this function
    // returns, for as long as the routine needs it.
    auto curve =
        std::make_shared<const CurveProxy>(engine::AnimationCurve::EaseInOut(0, startValue, 1, endValue));
    // The type is spelled out because it cannot be deduced from a pointer to the derived
    // CurveProxy.
    return Animate<float>(curve, std::move(actualize), duration);
}

void Animations::ValueFade(engine::Behaviour& sender, float startValue, float endValue,
                           std::function<void(float)> actualize, float duration) {
    sender.StartRoutine(ValueFadeRoutine(startValue, endValue, std::move(actualize), duration));
}

engine::Routine Animations::ColorFadeRoutine(engine::Color startColor, engine::Color destinationColor,
                                             std::function<void(engine::Color)> actualizeColor,
                                             float duration) {
    auto gradient = std::make_shared<const GradientProxy>(GetGradient(startColor, destinationColor));
    return Animate<engine::Color>(gradient, std::move(actualizeColor), duration);
}

void Animations::ColorFade(engine::Behaviour& sender, engine::Color startColor,
                           engine::Color destinationColor, std::function<void(engine::Color)> actualizeColor,
                           float duration) {
    sender.StartRoutine(ColorFadeRoutine(startColor, destinationColor, std::move(actualizeColor), duration));
}

engine::Gradient Animations::GetGradient(engine::Color startColor, engine::Color destinationColor) {
    engine::Gradient gradient;
    // The keys sit at 0 and 1 to match the same normalised time.
    gradient.SetColorKeys({{startColor, 0.0f}, {destinationColor, 1.0f}});
    return gradient;
}

}  // namespace hotel
