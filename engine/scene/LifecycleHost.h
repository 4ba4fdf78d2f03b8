#pragma once

namespace engine {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;
class Scene;
class Template;

// The per-frame calls a behaviour may override, each with its own list of the behaviours that do.
enum class FramePass : unsigned char { Update, LateUpdate, FixedUpdate };
inline constexpr int kFramePassCount = 3;

// What the objects of a scene report to whoever keeps their life cycle (the runtime's Lifecycle): the
// scene layer calls up through this and knows nothing of the engine above it.
class LifecycleHost {
public:
    virtual void OnComponentAdded(Component& component) = 0;
    virtual void OnActiveChanged(GameObject& object) = 0;
    virtual void OnBehaviourEnabledChanged(Behaviour& behaviour) = 0;
    // The object was given a new parent, possibly in another scene.
    virtual void OnParentChanged(GameObject& object) = 0;
    // Builds a template's never-activated prototype tree; null when its builder fails.
    virtual GameObject* BuildPrototype(const Template& prefab) = 0;
    virtual RoutineScheduler& routines() = 0;
    // Behaviour's own empty `pass` was reached: the behaviour's class does not override it.
    virtual void OnPassNotOverridden(Behaviour& behaviour, FramePass pass) = 0;

protected:
    ~LifecycleHost() = default;
};

}  // namespace engine
