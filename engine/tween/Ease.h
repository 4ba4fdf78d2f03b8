#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The easing curves of tweens, by their usual names. Every curve maps 0 to 0 and 1 to 1; the back and
// elastic ones overshoot in between.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {

// The curve with its standard shape: overshoot 1.70158 for the back curves, amplitude 1 and period 0.3
// (0.45 for InOutElastic) for the elastic ones.
float Evaluate(Ease ease, float t);
// `overshootOrAmplitude` is the overshoot of the back curves and the amplitude of the elastic ones (values
// below 1 count as 1 there); `period` is the period of the elastic curves, 0 for their standard one. Other
// curves ignore both.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period = 0.0f);

// "OutBack", "out-back", "outback" and "OUT_BACK" all name Ease::OutBack; nothing for an unknown name.
std::optional<Ease> FromName(std::string_view name);
const char* Name(Ease ease);

}  // namespace Easing

}  // namespace engine
