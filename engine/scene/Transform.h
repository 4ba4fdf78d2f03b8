#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent, and its place in the hierarchy.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r) {
        // Most callers hand over unit rotations; only drifted ones pay for a square root.
        float n = r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w;
        localRotation_ = (n > 0.9999f && n < 1.0001f) ? r : r.normalized();
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        Touch();
    }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose is.
    // A parent that is this transform or one of its descendants is refused (logged).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Finds a descendant by name or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Quaternion::Inverse(rotation()) * worldDirection;
    }
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    // Rises whenever this transform's local pose or its parent changes. A world pose read from a transform
    // holds while the greatest stamp along its chain of parents is the same.
    std::uint64_t changeStamp() const { return changeStamp_; }
    std::uint64_t chainStamp() const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneLoader;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeStamp_ = 0;
    // Only ever counts up, so a stamp is never handed out twice, whichever engine's transform takes it.
    inline static std::uint64_t lastStamp_ = 0;

    void Touch() { changeStamp_ = ++lastStamp_; }
};

}  // namespace engine
