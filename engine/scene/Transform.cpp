/*
 * Stores only local position, rotation and scale, and works out world values by recursing through
 * the parents on every read. World setters convert into the parent's space first, then store the
 * local result and call Touch() so that cached poses can be seen to be stale. Parent and child
 * links are kept on both sides, and SetParent updates the two together before telling the game
 * object.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
Vector3 SafeDivide(Vector3 v, Vector3 s) {
    // An axis scaled to nearly zero cannot be inverted, so it yields 0 rather than infinity or
    // NaN.
    auto d = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    Touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion worldRotation) {
    // Undoes the parent's rotation on the left, because rotation() multiplies the parent's in on
    // that side. Normalizing stops rounding errors from building up over repeated calls.
    localRotation_ =
        (parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation).normalized();
    Touch();
}

Vector3 Transform::lossyScale() const {
    // Multiplies scales axis by axis and ignores rotations between the levels, so under a rotated
    // child of an unevenly scaled parent it is only an approximation.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

std::uint64_t Transform::chainStamp() const {
    std::uint64_t stamp = changeStamp_;
    // Stamps come from one rising counter, so a change anywhere up the chain exceeds every earlier
    // stamp. With an own stamp of 7 and a parent at 4, moving the parent may give it 8, and the
    // result goes from 7 to 8.
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->changeStamp_);
    return stamp;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A loop in the parent chain would make every walk up to the root endless.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("Transform.SetParent: '" + name() +
                   "' cannot become a child of itself or of its descendant '" + newParent->name() + "'");
        return;
    }
    // The world pose has to be read before parent_ changes, since these calls go through the
    // current parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    Touch();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides out the new parent's scale: a world scale of 6 under a parent scaled by 2
        // becomes a local 3.
        localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    gameObject().OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().RootIndex();
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        gameObject().SetRootIndex(index);
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal, when the list is one shorter. With three siblings, index 5
    // becomes 2, which is the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Any index past the end is clamped to the last place.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // A plain name matches direct children only. For "Arm/Hand" each child called "Arm" is
    // searched for "Hand", so a second "Arm" still gets its turn when the first has none.
    for (Transform* child : children_) {
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The loop ends because SetParent removes the child from children_ each time.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // A target at this very position gives no direction, so the rotation is left alone.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) {
        localRotation_ = (localRotation_ * delta).normalized();
        Touch();
    } else
        SetRotation(delta * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the pivot: half a turn about the y axis through the origin takes (1,
    // 0, 0) to (-1, 0, 0). The rotation that follows turns the object by the same amount.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scales, rotates, then moves. With scale 2, no rotation and position (1, 0, 0), the point (3,
    // 0, 0) becomes (7, 0, 0).
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // Runs the steps of TransformPoint backwards, outermost parent first: (7 - 1) / 2 gives 3
    // again.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    // Leaves out the position, so moving the object does not change the result, but scale still
    // applies.
    Vector3 v = localRotation_ * Vector3::Scale(localScale_, localVector);
    return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    Vector3 v = parent_ ? parent_->InverseTransformVector(worldVector) : worldVector;
    return SafeDivide(Quaternion::Inverse(localRotation_) * v, localScale_);
}

}  // namespace engine
