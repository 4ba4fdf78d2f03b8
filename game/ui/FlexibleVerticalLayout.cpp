/*
 * Each layout pass compares the children with those last seen; a difference also resets the
 * height, otherwise only the base layout runs.
 */
#include "game/ui/FlexibleVerticalLayout.h"

#include "engine/ui/RectTransform.h"

namespace hotel {

void FlexibleVerticalLayout::SetLayout() {
    // Order counts too, so moving a child is also a change.
    if (transform().children() != _knownChildren) {
        OnTransformChildrenChanged();
        return;
    }
    VerticalLayoutGroup::SetLayout();
}

void FlexibleVerticalLayout::OnTransformChildrenChanged() {
    _knownChildren = transform().children();
    VerticalLayoutGroup::SetLayout();
    if (engine::RectTransform* rect = rectTransform()) rect->SetSizeWithCurrentAnchors(1, ChildrenHeight());
}

float FlexibleVerticalLayout::ChildrenHeight() const {
    float height = 0.0f;
    for (engine::Transform* child : transform().children()) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(child);
        // Heights 50 and 30 with spacing 10 give 100; a child without a RectTransform adds only
        // the spacing.
        height += (rect ? rect->rect().height : 0.0f) + spacing();
    }
    return height;
}

}  // namespace hotel
