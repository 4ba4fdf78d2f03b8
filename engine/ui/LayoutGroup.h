#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/LayoutWatch.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Inner margins of a layout group, in UI units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Base of the components that place and size the children of their UI element. Positions are worked out
// from the element's top-left corner; each placed child is anchored there. The UI system runs the layout,
// parents before children, in the frames where something it reads changed.
class LayoutGroup : public Behaviour {
public:
    Padding padding() const { return padding_; }
    void SetPadding(Padding value) {
        padding_ = value;
        SettingsChanged();
    }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) {
        childAlignment_ = value;
        SettingsChanged();
    }

    // What this group needs along an axis (0 = x, 1 = y) to hold its children.
    virtual LayoutSizes CalculateSizes(int axis) const = 0;
    // Places and sizes the children in the element's current rectangle.
    virtual void SetLayout() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    RectTransform* rectTransform() const;
    // Has the layout run again in the next pass, and the layouts above it.
    void SettingsChanged();
    // Active child elements that do not ignore layout, in sibling order; the list is this group's own and
    // is refilled by the next call.
    const std::vector<RectTransform*>& LayoutChildren() const;
    // 0 for left/top, 0.5 for centre, 1 for right/bottom.
    float AlignmentOnAxis(int axis) const;
    // Where content of this size (without padding) starts along an axis, from the left or top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts the child's edge at `position` from the left or top edge and gives it `size` along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // The same, keeping the child's size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    friend class UISystem;
    // Anchors the child at the top-left corner, keeping its size.
    static void AnchorTopLeft(RectTransform& child);

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    // Kept from one layout to the next, so that a steady frame lays out without allocating.
    mutable std::vector<RectTransform*> layoutChildren_;
    LayoutWatch watch_;
};

}  // namespace engine
