/*
 * Holds a scene node with its components and answers look-ups by type on the node, below it and
 * above it. The look-ups test each component with ComponentType::Cast and return the first match
 * in the order components were added. AddComponent and UseTransform build the new part, record its
 * type key and hand it to private methods that store it and tell the host. The template bodies
 * follow the class because they need Transform.h, and the look-ups of Component are defined here
 * too, where GameObject is complete.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;
class Engine;
class LifecycleHost;
class Scene;
class Transform;

// A node of a scene: a transform, a list of components and an active flag. Created by the engine
// (Engine::CreateGameObject, Engine::Instantiate) and destroyed only through Engine::Destroy.
class GameObject : public Object {
public:
    // Gives the object its transform but does not enter it in the scene's root list.
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const { return *engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    // Appends to `out` without clearing it; CollectInChildren relies on this to gather a whole
    // tree in one list.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Swaps the transform for a subclass (a UI rect transform), keeping the pose and the hierarchy.
    template <class T>
    T* UseTransform();

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Lifecycle;
    friend class SceneLoader;
    friend class Transform;
    friend class Scene;
    void AttachComponent(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void OnParentChanged();
    int RootIndex() const;
    void SetRootIndex(int index);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    // Hierarchy access for the templates below, which cannot see Transform.
    int ChildObjectCount() const;
    GameObject* ChildObject(int index) const;
    GameObject* ParentObject() const;

    Engine* engine_;
    LifecycleHost* host_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so look-ups that leave out inactive objects
    // pass over a new object until the life cycle marks it active.
    bool activeInHierarchy_ = false;
    bool held_ = false;
    bool beingDestroyed_ = false;
    // Owns the components; the transform is at index 0, the rest follow in the order they were
    // added.
    std::vector<std::unique_ptr<Component>> components_;
    // Points at the object owned by the first entry of components_; both must change together, as
    // in ReplaceTransform.
    Transform* transform_ = nullptr;
};

}  // namespace engine

#include "engine/scene/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    // A second transform in the list would not be the one transform_ points to.
    static_assert(!std::is_base_of_v<Transform, T>, "use UseTransform for transforms");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    // The exact class is known here, so storing its key now saves typeKey() a look-up through
    // typeid.
    static_cast<Component*>(raw)->typeKey_ = ComponentType::KeyOf<T>();
    // Ownership moves to the list, and `raw` still points to the same component. The host is told
    // during this call, before the caller has the pointer.
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = ComponentType::Cast<T>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (auto* typed = ComponentType::Cast<T>(c.get())) out.push_back(typed);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

// Searches depth first: the object itself, then each child's whole branch in sibling order. Unless
// inactive objects are included, an inactive one ends the search of its branch.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < ChildObjectCount(); ++i) {
        if (T* found = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Cuts off the branch at the same point as GetComponentInChildren, so both see the same
    // objects.
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (int i = 0; i < ChildObjectCount(); ++i) ChildObject(i)->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

// Starts with the object itself and walks up to the root, so the nearest match wins.
template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        // An inactive object is skipped but the walk goes on, because its parent may be active:
        // from an inactive child of an active parent, the parent's component can still be found.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::UseTransform() {
    static_assert(std::is_base_of_v<Transform, T>, "UseTransform needs a Transform type");
    // A transform that is already a T, or derived from it, is kept, so repeated calls give the
    // same one. Otherwise the old transform is destroyed, and pointers or references to it taken
    // earlier no longer hold.
    if (auto* existing = ComponentType::Cast<T>(transform_)) return existing;
    auto replacement = std::make_unique<T>();
    T* raw = replacement.get();
    static_cast<Component*>(raw)->typeKey_ = ComponentType::KeyOf<T>();
    ReplaceTransform(std::move(replacement));
    return raw;
}

// These forward to the owning object, so they need the component to be attached.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
