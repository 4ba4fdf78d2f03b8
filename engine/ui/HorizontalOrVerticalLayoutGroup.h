#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up in a row or a column with spacing between them. Along the line, each child gets its
// minimum size, then up to its preferred size as room allows, then a share of what is left by its
// flexible size; across it, the child fills the inner height (or width) within its own limits.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value) {
        spacing_ = value;
        SettingsChanged();
    }
    // Whether the group sets its children's width / height, or leaves their sizes and only places them.
    bool childControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool value) {
        controlWidth_ = value;
        SettingsChanged();
    }
    bool childControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool value) {
        controlHeight_ = value;
        SettingsChanged();
    }
    // Whether every child takes a share of the spare room (as if its flexible size were at least 1).
    bool childForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool value) {
        expandWidth_ = value;
        SettingsChanged();
    }
    bool childForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool value) {
        expandHeight_ = value;
        SettingsChanged();
    }

    LayoutSizes CalculateSizes(int axis) const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    bool AcrossAxis(int axis) const { return (axis == 1) != vertical_; }
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    float spacing_ = 0.0f;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

}  // namespace engine
