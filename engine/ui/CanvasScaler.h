#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Sets the scale factor of the screen-space canvas on its object, so that a layout made for one
// resolution fits every screen.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode {
        // Blends between fitting the width (0) and the height (1) by matchWidthOrHeight.
        MatchWidthOrHeight,
        // The whole reference area stays on screen.
        Expand,
        // The reference area fills the screen, cropping one side.
        Shrink,
    };

    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    float constantScaleFactor() const { return constantScaleFactor_; }
    // Refused (logged) unless positive.
    void SetConstantScaleFactor(float factor);
    Vector2 referenceResolution() const { return referenceResolution_; }
    // Refused (logged) unless both sides are positive.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    float matchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    // The canvas scale factor for a screen of this size in pixels.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    float constantScaleFactor_ = 1.0f;
    Vector2 referenceResolution_{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
};

}  // namespace engine
