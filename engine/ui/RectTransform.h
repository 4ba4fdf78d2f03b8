#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class Engine;

// The transform of a UI element: a rectangle placed by anchors in its parent's rectangle.
//
// The anchors (0..1 fractions of the parent rectangle) give an anchor area; the element's size is that
// area's size plus sizeDelta; its pivot (0..1 of its own rectangle) sits at anchoredPosition from the
// point of the anchor area that the pivot names. A parent without a rectangle counts as a zero-size
// rectangle at its origin. The transform's local position follows these settings, and a move made through
// the plain Transform interface (a tween, SetPosition, re-parenting) is taken back into anchoredPosition.
class RectTransform : public Transform {
public:
    // A new game object with a rect transform: size 100 x 100, centred anchors and pivot.
    static RectTransform* Create(Engine& engine, std::string name, Transform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Sets the size along one axis (0 = x, 1 = y) by changing sizeDelta, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The bounds of the world corners in x and y. Under a screen-space overlay canvas world space is screen
    // pixels, so this is the element's rectangle on screen.
    Rect screenRect() const;
    // The point of this rectangle's plane, in local coordinates, seen under a screen point looking straight
    // into the screen. False when the rectangle is seen edge-on.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Re-derives the local position of this element and of its descendants from their settings.
    void Refresh();

    // Rises whenever a setting of this element or of an element below it changes, or its size or place
    // does; the layout pass reruns a layout only when its element's stamp rose since it last ran.
    std::uint64_t layoutStamp() const { return layoutStamp_; }
    static std::uint64_t lastLayoutStamp() { return lastLayoutStamp_; }
    // Raises the stamp of this element and of the rect elements above it.
    void MarkLayoutDirty();

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Takes a move made through the Transform interface into anchoredPosition.
    void Sync() const;
    void PushPosition();
    void RefreshChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    mutable Vector2 pushed_;
    mutable bool synced_ = false;
    Vector2 refreshedSize_;
    bool refreshed_ = false;
    std::uint64_t layoutStamp_ = 0;
    inline static std::uint64_t lastLayoutStamp_ = 0;
};

}  // namespace engine
