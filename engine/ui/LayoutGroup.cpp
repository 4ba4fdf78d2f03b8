/*
 * Gathers the children to lay out and turns distances from the left or top edge into sizes and
 * anchored positions. A group is registered with the UI system while enabled; enabling, disabling
 * and changing settings mark its element dirty. Placing a child anchors it at the top left first,
 * because the position formulas count from that corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void LayoutGroup::OnEnable() {
    engine().ui().Register(*this);
    SettingsChanged();
}

void LayoutGroup::OnDisable() {
    engine().ui().Unregister(*this);
    SettingsChanged();
}

void LayoutGroup::SettingsChanged() {
    if (RectTransform* rect = rectTransform()) rect->MarkLayoutDirty();
}

RectTransform* LayoutGroup::rectTransform() const {
    return ComponentType::Cast<RectTransform>(&transform());
}

const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*>& out = layoutChildren_;
    out.clear();
    for (Transform* child : transform().children()) {
        auto* rect = ComponentType::Cast<RectTransform>(child);
        if (!rect || !rect->gameObject().activeInHierarchy()) continue;
        auto* element = rect->gameObject().GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its object out of the layout.
        if (element && element->isActiveAndEnabled() && element->ignoreLayout()) continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int anchor = static_cast<int>(childAlignment_);
    // Read as row * 3 + column: 5 gives column 2 (1.0, right) and row 1 (0.5, centre).
    return axis == 0 ? (anchor % 3) * 0.5f : (anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rect = rectTransform();
    float available = rect ? (axis == 0 ? rect->size().x : rect->size().y) : 0.0f;
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float surplus = available - required;
    // Content of 60 with padding of 10 on both sides in a width of 200 leaves 120; centred, it
    // starts at 10 + 60 = 70. Content that is too large gives a negative surplus and moves towards
    // the left or top.
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    AnchorTopLeft(child);
    Vector2 sizeDelta = child.sizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    // With both anchors on one point, sizeDelta is the size itself. It is set before the position,
    // which depends on it through the pivot.
    child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    AnchorTopLeft(child);
    Vector2 size = child.size();
    Vector2 pivot = child.pivot();
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0) {
        anchored.x = position + size.x * pivot.x;
    } else {
        // The anchored position is that of the pivot, with y pointing up: a height of 40, pivot
        // 0.5 and position 10 give -10 - 20 = -30.
        anchored.y = -position - size.y * (1.0f - pivot.y);
    }
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::AnchorTopLeft(RectTransform& child) {
    const Vector2 topLeft{0.0f, 1.0f};
    if (child.anchorMin() == topLeft && child.anchorMax() == topLeft) return;
    // Read before the anchors move, as the size depends on them.
    Vector2 size = child.size();
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(size);
}

}  // namespace engine
