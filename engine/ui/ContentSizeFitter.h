#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Sizes its UI element to what the element's content asks for (a layout group's children, a layout
// element's sizes), axis by axis.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode) { horizontal_ = mode; }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode) { vertical_ = mode; }

    // Applies the fit; the UI system calls it each frame before the element's own layout group runs.
    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
