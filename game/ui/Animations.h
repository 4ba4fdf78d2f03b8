#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/routines/Routine.h"
#include "game/ui/IEvaluatable.h"

namespace engine {
class Behaviour;
}

namespace hotel {

// Routines that drive a value or a colour from an evaluator over a duration of game time, handing each
// frame's value to a callback. The first value comes in the starting frame; the last one is the end value.
class Animations {
public:
    template <class T>
    static engine::Routine Animate(std::shared_ptr<const IEvaluatable<T>> evaluatable,
                                   std::function<void(T)> actualizeAction, float duration);

    static engine::Routine ValueFadeRoutine(float startValue, float endValue,
                                            std::function<void(float)> actualize, float duration);
    static void ValueFade(engine::Behaviour& sender, float startValue, float endValue,
                          std::function<void(float)> actualize, float duration);
    static engine::Routine ColorFadeRoutine(engine::Color startColor, engine::Color destinationColor,
                                            std::function<void(engine::Color)> actualizeColor,
                                            float duration);
    static void ColorFade(engine::Behaviour& sender, engine::Color startColor, engine::Color destinationColor,
                          std::function<void(engine::Color)> actualizeColor, float duration);
    static engine::Gradient GetGradient(engine::Color startColor, engine::Color destinationColor);
};

template <class T>
engine::Routine Animations::Animate(std::shared_ptr<const IEvaluatable<T>> evaluatable,
                                    std::function<void(T)> actualizeAction, float duration) {
    // A duration of 0 or less delivers the end value once, even while the game is paused.
    if (duration <= 0.0f) {
        actualizeAction(evaluatable->Evaluate(1.0f));
        co_await engine::NextFrame{};
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        elapsed += co_await engine::ScaledDeltaTime{};
        actualizeAction(evaluatable->Evaluate(elapsed / duration));
        co_await engine::NextFrame{};
    }
}

}  // namespace hotel
