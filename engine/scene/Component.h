#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// A part of a game object. The engine calls Awake once when its object is first active, OnEnable and
// OnDisable as it becomes active and enabled or stops being so, and OnDestroy when it is destroyed.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    bool awake() const { return awoken_; }
    // True between OnEnable and OnDisable.
    bool enabledInLifecycle() const { return lifecycleEnabled_; }

    // A readable type name for log lines.
    std::string TypeName() const;
    // The key of this component's own class, for look-ups by type (ComponentType).
    int typeKey() const {
        if (typeKey_ < 0) typeKey_ = DynamicTypeKey();
        return typeKey_;
    }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Whether the component wants to be enabled when its object is active; Behaviour adds a flag.
    virtual bool WantsEnabled() const { return true; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneLoader;
    int DynamicTypeKey() const;
    GameObject* gameObject_ = nullptr;
    mutable int typeKey_ = -1;
    bool awoken_ = false;
    bool lifecycleEnabled_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"
