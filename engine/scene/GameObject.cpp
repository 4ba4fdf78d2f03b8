/*
 * Keeps an object's own state, its component list and its scene's root list in step, and tells the
 * life cycle host after each change. The host is called last, so it sees the finished state. The
 * transform is the first component from construction on, and replacing it keeps that slot.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/LifecycleHost.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : engine_(&scene.engine()), host_(&scene.host()), scene_(&scene), name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    host_->OnActiveChanged(*this);
}

// The owner is set and the component stored before the host hears of it, since a component reaches
// its object and engine through gameObject_.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    host_->OnComponentAdded(added);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    replacement->gameObject_ = this;
    replacement->localPosition_ = old->localPosition_;
    replacement->localRotation_ = old->localRotation_;
    replacement->localScale_ = old->localScale_;
    replacement->parent_ = old->parent_;
    replacement->children_ = old->children_;
    // Swapped in place in the parent's list, which keeps the sibling order.
    if (old->parent_)
        std::replace(old->parent_->children_.begin(), old->parent_->children_.end(), old, replacement.get());
    for (Transform* child : replacement->children_) child->parent_ = replacement.get();
    transform_ = replacement.get();
    // This destroys the old transform, so everything read from it and every link to it must be
    // dealt with above.
    components_[0] = std::move(replacement);
    host_->OnComponentAdded(*transform_);
}

// Run after the transform's parent has changed: the root list holds an object only while it has no
// parent, and the checks keep it from being listed twice.
void GameObject::OnParentChanged() {
    Transform* parent = transform_->parent_;
    auto& roots = scene_->roots_;
    bool wasRoot = std::find(roots.begin(), roots.end(), this) != roots.end();
    if (parent && wasRoot) std::erase(roots, this);
    if (!parent && !wasRoot) roots.push_back(this);
    host_->OnParentChanged(*this);
}

int GameObject::ChildObjectCount() const {
    return transform_->childCount();
}
GameObject* GameObject::ChildObject(int index) const {
    return &transform_->GetChild(index)->gameObject();
}
GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

int GameObject::RootIndex() const {
    const auto& roots = scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void GameObject::SetRootIndex(int index) {
    auto& roots = scene_->roots_;
    std::erase(roots, this);
    // Clamped after the removal, so the index counts the other roots: with A, B, C, index 5 for A
    // becomes 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

}  // namespace engine
