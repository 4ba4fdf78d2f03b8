/*
 * Turns a screen size into a canvas scale factor, either a constant or one derived from the ratios
 * of the screen to the reference resolution. The setters keep the constant and the reference
 * positive and finite, so the divisions and logarithms stay defined.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasScaler::SetConstantScaleFactor(float factor) {
    // Negating the comparison also catches NaN, which a plain test for zero or less would let
    // through.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Log::Error("CanvasScaler: scale factor must be positive, not " + std::to_string(factor));
        return;
    }
    constantScaleFactor_ = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0.0f && resolution.y > 0.0f) || !std::isfinite(resolution.x) ||
        !std::isfinite(resolution.y)) {
        Log::Error("CanvasScaler: reference resolution must be positive, not " +
                   std::to_string(resolution.x) + " x " + std::to_string(resolution.y));
        return;
    }
    referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::isfinite(match) ? Mathf::Clamp01(match) : 0.0f;
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScaleFactor_;
    // Covers a screen without area, whose ratios of 0 have no finite logarithm.
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f)) return 1.0f;
    float widthRatio = screenSize.x / referenceResolution_.x;
    float heightRatio = screenSize.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            // For a 1080 x 2400 screen and a 1080 x 1920 reference the ratios are 1 and 1.25:
            // Expand gives 1, Shrink 1.25.
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space makes the halfway match treat "twice as wide" and "half as tall" alike.
    float blended = Mathf::LerpUnclamped(std::log2(widthRatio), std::log2(heightRatio), match_);
    // Ratios 2 and 0.5 at match 0.5 have logarithms 1 and -1, which blend to 0 and give a factor
    // of 1.
    return std::exp2(blended);
}

}  // namespace engine
