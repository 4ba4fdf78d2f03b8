/*
 * Turns anchors, pivot, size delta and anchored position into the transform's local position, and
 * reads moves made from outside back into the anchored position. Most setters call Sync first,
 * change their field, mark the layout stamp and end in Refresh, which pushes the new position and
 * recurses into the rect children. Sizes are not stored as settings: rect() computes them from the
 * chain of rect parents. pushed_ keeps the local x and y last agreed with the settings, and a
 * difference from it is how Sync recognises an outside move.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::Create(Engine& engine, std::string name, Transform* parent) {
    GameObject* object = engine.CreateGameObject(std::move(name), parent);
    auto* rect = object->UseTransform<RectTransform>();
    // Also makes the first sync and push, so the pivot starts exactly on the anchor point.
    rect->SetAnchoredPosition({});
    return rect;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == anchorMin_) return;
    // Must come before the write: an outside move still pending has to be measured from the old
    // anchor point, since AnchorReference reads the anchors and the pivot.
    Sync();
    anchorMin_ = value;
    MarkLayoutDirty();
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == anchorMax_) return;
    Sync();
    anchorMax_ = value;
    MarkLayoutDirty();
    Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    MarkLayoutDirty();
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == pivot_) return;
    Sync();
    pivot_ = value;
    MarkLayoutDirty();
    Refresh();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Sync();
    anchoredPosition_ = value;
    // No Refresh is needed: the size stays the same, and the children are placed relative to this
    // pivot.
    PushPosition();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta_) return;
    Sync();
    sizeDelta_ = value;
    MarkLayoutDirty();
    Refresh();
}

Vector2 RectTransform::offsetMin() const {
    Sync();
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // offsetMin() also syncs. With size 100, pivot 0.5 and anchored position 0, moving the offset
    // from -50 to -30 gives size 80 and position 10, so the upper edge stays at 50.
    Vector2 offset = value - offsetMin();
    if (offset != Vector2::zero()) MarkLayoutDirty();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    Refresh();
}

Vector2 RectTransform::offsetMax() const {
    Sync();
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    if (offset != Vector2::zero()) MarkLayoutDirty();
    sizeDelta_ += offset;
    // The pivot takes its share of the growth, which keeps the lower-left corner still: 20 more
    // width at pivot 0.5 moves it by 10.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Sync();
    Vector2 parentSize = ParentRect().size();
    const Vector2 before = sizeDelta_;
    if (axis == 0) {
        // A size of 50 in a parent 200 wide with anchors 0 and 1 needs a sizeDelta of -150.
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    if (sizeDelta_ != before) MarkLayoutDirty();
    Refresh();
}

Rect RectTransform::rect() const {
    Vector2 parentSize = ParentRect().size();
    // With a parent 200 wide, anchors 0.25 and 0.75 and a sizeDelta of 10, the width is 110; a
    // pivot of 0.5 then puts the left edge at -55.
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    Vector2 min = -Vector2::Scale(size, pivot_);
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::screenRect() const {
    auto corners = GetWorldCorners();
    Vector2 min{corners[0].x, corners[0].y};
    Vector2 max = min;
    // Rotation or a negative scale can make any corner the lowest or highest, so all of them are
    // compared.
    for (const Vector3& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::MinMax(min, max);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    // Solve origin + u * xAxis + v * yAxis = point in the screen plane; depth does not matter.
    Vector3 origin = TransformPoint(Vector3::zero());
    Vector3 xAxis = TransformVector(Vector3::right());
    Vector3 yAxis = TransformVector(Vector3::up());
    float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // The determinant nears zero when the axes collapse to a line on screen, by an edge-on view or
    // a zero scale. localPoint is then left unwritten.
    if (std::fabs(det) < 1e-9f) return false;
    float dx = screenPoint.x - origin.x;
    float dy = screenPoint.y - origin.y;
    localPoint = {(dx * yAxis.y - dy * yAxis.x) / det, (xAxis.x * dy - xAxis.y * dx) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    // Testing in local space hits a rotated element by its true shape, not by its screen bounds.
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

void RectTransform::Refresh() {
    Sync();
    PushPosition();
    // A parent's new size reaches this element only through here, so a size change marks it too.
    const Vector2 size = rect().size();
    // The first call counts as a size change, because refreshedSize_ has not been measured yet.
    if (!refreshed_ || size != refreshedSize_) {
        refreshed_ = true;
        refreshedSize_ = size;
        MarkLayoutDirty();
    }
    RefreshChildren();
}

void RectTransform::MarkLayoutDirty() {
    // One counter serves all elements, so a new stamp is higher than every earlier one. The walk
    // upwards ends at the first parent that is not a rect.
    const std::uint64_t stamp = ++lastLayoutStamp_;
    for (RectTransform* node = this; node; node = ComponentType::Cast<RectTransform>(node->parent()))
        node->layoutStamp_ = stamp;
}

Rect RectTransform::ParentRect() const {
    const auto* parentRect = ComponentType::Cast<const RectTransform>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    // In the parent's local space. A parent spanning -100 to 100 with anchors 0.25 and 0.75 gives
    // -50 and 50; a pivot of 0.5 then picks 0, a pivot of 0 picks -50.
    Vector2 anchorLow = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMin_);
    Vector2 anchorHigh = parentRect.min() + Vector2::Scale(parentRect.size(), anchorMax_);
    return anchorLow + Vector2::Scale(anchorHigh - anchorLow, pivot_);
}

void RectTransform::Sync() const {
    Vector3 local = localPosition();
    Vector2 now{local.x, local.y};
    // Before the first sync there is no pushed position to compare with, so the current one is
    // taken as it is.
    if (!synced_ || now != pushed_) {
        anchoredPosition_ = now - AnchorReference();
        pushed_ = now;
        synced_ = true;
    }
}

void RectTransform::PushPosition() {
    Vector2 target = AnchorReference() + anchoredPosition_;
    const Vector3 local = localPosition();
    // Writing only on a real difference keeps a repeated Refresh from raising the parent's stamp
    // again. Depth is kept.
    if (target.x != local.x || target.y != local.y) {
        SetLocalPosition({target.x, target.y, local.z});
        // Only the layouts above read where this element sits.
        if (auto* parentRect = ComponentType::Cast<RectTransform>(parent())) parentRect->MarkLayoutDirty();
    }
    pushed_ = target;
    synced_ = true;
}

void RectTransform::RefreshChildren() {
    for (Transform* child : children())
        if (auto* rectChild = ComponentType::Cast<RectTransform>(child)) rectChild->Refresh();
}

}  // namespace engine
