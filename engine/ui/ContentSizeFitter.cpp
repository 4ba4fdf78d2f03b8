#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* rect = ComponentType::Cast<RectTransform>(&transform());
    if (!rect) return;
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontal_ : vertical_;
        if (mode == FitMode::Unconstrained) continue;
        LayoutSizes sizes = LayoutSizes::Of(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

}  // namespace engine
