#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutWatch.h"

namespace engine {

// Sizes its UI element to what the element's content asks for (a layout group's children, a layout
// element's sizes), axis by axis.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode) {
        horizontal_ = mode;
        SettingsChanged();
    }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode) {
        vertical_ = mode;
        SettingsChanged();
    }

    // Applies the fit; the UI system calls it before the element's own layout group runs, in the frames
    // where something it reads changed.
    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UISystem;
    void SettingsChanged();

    LayoutWatch watch_;
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
