/*
 * Evaluates a colour ramp whose colour and alpha come from two independent key lists. The setters
 * pass their list through Normalize, which leaves it non-empty, within 0..1 and sorted; Locate
 * relies on this to pick the neighbouring keys and a weight. Evaluate runs Locate once per list
 * and joins the results.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/events/Log.h"

namespace engine {

namespace {

float ClampTime(float t) {
    // NaN has to go, as it would break the ordering that the sort and the search depend on.
    return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
}

// Prepares one kind of keys; false when the list is empty and the caller keeps its defaults.
template <class Key>
bool Normalize(std::vector<Key>& keys, const char* kind) {
    if (keys.empty()) {
        Log::Warning(std::string("Gradient: no ") + kind + " keys given; keeping the default ones.");
        return false;
    }
    if (keys.size() > static_cast<std::size_t>(Gradient::kMaxKeys)) {
        Log::Warning("Gradient: " + std::to_string(keys.size()) + " " + kind + " keys given, at most " +
                     std::to_string(Gradient::kMaxKeys) + " are kept.");
        // Cutting comes before sorting, so the keys that survive are the first ones given, not the
        // earliest in time.
        keys.resize(Gradient::kMaxKeys);
    }
    for (Key& key : keys) key.time = ClampTime(key.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return true;
}

// The two keys around `t` and the weight of the second; outside the keys both are the nearest end key.
template <class Key>
struct Span {
    // References into the gradient's own list, so a Span must not outlive a change of keys.
    const Key& from;
    const Key& to;
    float weight;
};

template <class Key>
Span<Key> Locate(const std::vector<Key>& keys, float t, GradientMode mode) {
    if (t <= keys.front().time) return {keys.front(), keys.front(), 0.0f};
    if (t >= keys.back().time) return {keys.back(), keys.back(), 0.0f};
    // Past the two end checks there is a key on either side of t, with a.time <= t < b.time, so
    // the division below cannot be by zero.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // With keys at 0, 0.5 and 1, time 0.3 takes the key at 0.5. Time 0.5 does too: the search has
    // gone on to the key at 1, so the equality test steps back.
    if (mode == GradientMode::Fixed) return a.time == t ? Span<Key>{a, a, 0.0f} : Span<Key>{b, b, 0.0f};
    return {a, b, (t - a.time) / (b.time - a.time)};
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

// Delegating first puts the default keys in place, so an empty list has something to fall back on.
Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : Gradient() {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

void Gradient::SetColorKeys(std::vector<GradientColorKey> colorKeys) {
    // On an empty list the current keys stay.
    if (Normalize(colorKeys, "colour")) colorKeys_ = std::move(colorKeys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys) {
    if (Normalize(alphaKeys, "alpha")) alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    float t = ClampTime(time);
    Span<GradientColorKey> c = Locate(colorKeys_, t, mode_);
    Span<GradientAlphaKey> a = Locate(alphaKeys_, t, mode_);
    Color rgb = Color::Lerp(c.from.color, c.to.color, c.weight);
    // The blended colour's own alpha is dropped here. Alpha keys 1 at time 0 and 0 at time 1 give
    // 0.75 at time 0.25.
    return {rgb.r, rgb.g, rgb.b, a.from.alpha + (a.to.alpha - a.from.alpha) * a.weight};
}

}  // namespace engine
