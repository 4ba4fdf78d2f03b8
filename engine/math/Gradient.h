#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A colour key of a gradient; its alpha is ignored, the alpha keys give the alpha.
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // the colour of the first key at or after the time, without blending
};

// A colour ramp over 0..1 built from colour keys and separate alpha keys.
class Gradient {
public:
    static constexpr int kMaxKeys = 8;

    // White and opaque over the whole range.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // Keeps the first kMaxKeys keys of each kind (logged when more are given), clamps their times to 0..1
    // and sorts them by time. An empty list keeps the default keys of that kind (logged).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetColorKeys(std::vector<GradientColorKey> colorKeys);
    void SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // Colour at `time`; before the first key it is the first key's, after the last the last key's.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
