#pragma once

namespace engine {

class RectTransform;

// The sizes a UI element asks for along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;

    // What the element's layout group and layout element ask for along an axis (0 = x, 1 = y); a layout
    // element's set values win. The preferred size is never below the minimum.
    static LayoutSizes Of(const RectTransform& element, int axis);
};

}  // namespace engine
