/*
 * Merges what an element's layout group works out with what its layout element sets. A group may
 * ask here again for its children, so nested groups are measured recursively on each call, with no
 * result kept.
 */
#include "engine/ui/LayoutSizes.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes LayoutSizes::Of(const RectTransform& element, int axis) {
    LayoutSizes sizes;
    auto* group = element.gameObject().GetComponent<LayoutGroup>();
    if (group && group->isActiveAndEnabled()) sizes = group->CalculateSizes(axis);
    auto* own = element.gameObject().GetComponent<LayoutElement>();
    if (own && own->isActiveAndEnabled()) {
        float min = axis == 0 ? own->minWidth() : own->minHeight();
        float preferred = axis == 0 ? own->preferredWidth() : own->preferredHeight();
        float flexible = axis == 0 ? own->flexibleWidth() : own->flexibleHeight();
        // Zero counts as set and overrides the group's value; only negatives leave it alone.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // A minimum of 80 with a preferred size of 50 gives 80 for both.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

}  // namespace engine
