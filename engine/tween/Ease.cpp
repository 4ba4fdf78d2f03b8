/*
 * Maps a progress value t, normally 0 to 1, to an eased value that starts at 0 and ends at 1. The
 * short Evaluate fills in default shape parameters and calls the long one, which switches on the
 * curve and uses the helpers for the power, elastic and bounce families. FromName and Name convert
 * between curves and text through a single table. Nothing here clamps t in general, so callers
 * pass the range they want.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"

namespace engine::Easing {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Expects n of at least 1; the loop multiplies n - 1 times.
float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    // The in-curve turned round: time and value are both counted back from 1.
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    // Each half is squeezed to half the time and half the height, and they meet at 0.5. For n = 2,
    // t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? 0.5f * Power(2.0f * t, n) : 1.0f - 0.5f * Power(2.0f - 2.0f * t, n);
}

// Four parabolas with the same steepness k, each shifted in time and raised. Their low points are
// 0, 0.75, 0.9375 and 0.984375, and neighbours meet at 1, so the curve has no jumps and ends on 1.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// The elastic curves ring around the end value; a larger amplitude shifts the phase so that the curve
// still starts at 0.
struct Elastic {
    float amplitude;
    float period;
    float shift;
    // Amplitudes below 1 are raised to 1, as asin(1 / amplitude) has no value there.
    Elastic(float a, float p) : amplitude(a < 1.0f ? 1.0f : a), period(p) {
        // Chosen so that Ring(0) is -1, which OutElastic lifts to 0. For amplitude 2 the sine at
        // the start is -0.5, and 2 * -0.5 is again -1.
        shift = amplitude > 1.0f ? period / kTwoPi * std::asin(1.0f / amplitude) : period * 0.25f;
    }
    // The decaying oscillation at u >= 0 time units after the start of the ringing.
    float Ring(float u) const {
        return amplitude * std::exp2(-10.0f * u) * std::sin((u - shift) * kTwoPi / period);
    }
};

float InElastic(float t, float a, float p) {
    // The decay only shrinks to about a thousandth over the unit range, so the ends are returned
    // exactly instead of being computed.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    Elastic e(a, p > 0.0f ? p : 0.3f);
    return -e.amplitude * std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - e.shift) * kTwoPi / e.period);
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    Elastic e(a, p > 0.0f ? p : 0.3f);
    return e.Ring(t) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // The default is settled here, because the halves would otherwise fall back to their own 0.3.
    const float period = p > 0.0f ? p : 0.45f;
    if (t < 0.5f) return 0.5f * InElastic(2.0f * t, a, period);
    return 0.5f * OutElastic(2.0f * t - 1.0f, a, period) + 0.5f;
}

// Must follow the order of the Ease values, since Name indexes it by value and FromName casts the
// index back.
constexpr std::array<const char*, 31> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// Drops case and separators, so "in-out_quad" and "InOutQuad" both become "inoutquad".
std::string Folded(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '-' || c == '_' || c == ' ') continue;
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    // The third argument is an amplitude for elastic curves and an overshoot for Back curves;
    // 1.70158 overshoots by about 10 percent. A period of 0 selects the elastic default.
    return Evaluate(ease, t, elastic ? 1.0f : 1.70158f, 0.0f);
}

float Evaluate(Ease ease, float t, float s, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(Mathf::PI * t));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The formula gives 2^-10 at t = 0, not 0, so the start is set by hand; OutExpo does
            // the same for its end.
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            // fmax keeps the square root from getting a negative argument when t passes 1.
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc: {
            const float u = 2.0f * t;
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - u * u)));
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - (u - 2.0f) * (u - 2.0f))) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, s, period);
        case Ease::OutElastic:
            return OutElastic(t, s, period);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period);
        case Ease::InBack:
            // Below s / (s + 1) the bracket is negative, so the curve dips under 0 before it
            // rises.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            const float u = 2.0f * t;
            // Both halves give 0.5 at u = 1 whatever k is, so they join without a jump.
            if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // The first half plays the bounce backwards and upside down, the second plays it
            // forwards, each at half height.
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // A value outside the enum behaves as Linear, which agrees with the fallback in Name.
    return t;
}

std::optional<Ease> FromName(std::string_view name) {
    const std::string wanted = Folded(name);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (Folded(kNames[i]) == wanted) return static_cast<Ease>(i);
    }
    // An empty or unknown name ends here, as no table entry folds to the same text.
    return std::nullopt;
}

const char* Name(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : "Linear";
}

}  // namespace engine::Easing
