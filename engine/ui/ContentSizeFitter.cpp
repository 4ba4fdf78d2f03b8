/*
 * Resizes an element to its content's minimum or preferred size, and marks its layout dirty
 * whenever the fitter's settings or enabled state change.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    engine().ui().Register(*this);
    SettingsChanged();
}

void ContentSizeFitter::OnDisable() {
    engine().ui().Unregister(*this);
    // Turning the fitter off changes the layout too, so it must be marked here as well.
    SettingsChanged();
}

void ContentSizeFitter::SettingsChanged() {
    if (auto* rect = ComponentType::Cast<RectTransform>(&transform())) rect->MarkLayoutDirty();
}

void ContentSizeFitter::Fit() {
    auto* rect = ComponentType::Cast<RectTransform>(&transform());
    if (!rect) return;
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontal_ : vertical_;
        if (mode == FitMode::Unconstrained) continue;
        // Sizes are read per axis after the width was applied, so a height that depends on width
        // can follow it.
        LayoutSizes sizes = LayoutSizes::Of(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

}  // namespace engine
