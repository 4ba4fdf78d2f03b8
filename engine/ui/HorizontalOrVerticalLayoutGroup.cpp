/*
 * Lays children out in one line. CalculateSizes adds up the children's sizes along the line and
 * takes the largest across it; SetLayout then hands out the room the element really has, x before
 * y, so that heights are worked out with the new widths in place. Both take their numbers from
 * ChildSizes, so the sizes asked for and those given agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(int axis) const {
    const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    LayoutSizes total{padding, padding, 0.0f};
    const bool across = AcrossAxis(axis);
    const auto& children = LayoutChildren();
    for (const RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing_;
            total.preferred += sizes.preferred + spacing_;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a spacing after every child, but n children have n - 1 gaps: 50 and 30 with
    // spacing 10 add up to 100, corrected to 90. An empty group keeps just its padding.
    if (!across && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    if (!rectTransform()) return;
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutSizes::Of(child, axis);
    } else {
        // An uncontrolled child neither shrinks nor grows, yet force expand below can still give
        // it a larger slot to sit in.
        float current = axis == 0 ? child.size().x : child.size().y;
        sizes = {current, current, 0.0f};
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const Vector2 groupSize = rectTransform()->size();
    const float size = axis == 0 ? groupSize.x : groupSize.y;
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    const auto& children = LayoutChildren();

    if (AcrossAxis(axis)) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            LayoutSizes sizes = ChildSizes(*child, axis);
            // With an inner size of 80, a minimum of 20 and a preferred size of 50, the child gets
            // 50, or 80 if it is flexible.
            float space = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            float start = StartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                float current = axis == 0 ? child->size().x : child->size().y;
                SetChildAlongAxis(*child, axis, start + (space - current) * alignment);
            }
        }
        return;
    }

    // This call refills the list that `children` refers to, so it must not move inside a loop over
    // that list.
    const LayoutSizes total = CalculateSizes(axis);
    float position = axis == 0 ? this->padding().left : this->padding().top;
    float flexibleShare = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f) {
            // Nobody takes the surplus, so the whole line shifts by the alignment. StartOffset
            // adds the padding itself, so it is taken out here.
            position = StartOffset(axis, total.preferred - padding);
        } else {
            // A surplus of 60 over flexible sizes 1 and 2 gives shares of 20 and 40.
            flexibleShare = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // The test avoids dividing by zero. With a total minimum of 100, a preferred total of 200 and
    // a size of 150, the result is 0.5: each child gets halfway from its minimum to its preferred
    // size.
    if (total.min != total.preferred)
        minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));

    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        float childSize =
            Mathf::LerpUnclamped(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            float current = axis == 0 ? child->size().x : child->size().y;
            SetChildAlongAxis(*child, axis, position + (childSize - current) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift those after it.
        position += childSize + spacing_;
    }
}

}  // namespace engine
