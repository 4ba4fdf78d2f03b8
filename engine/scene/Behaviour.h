#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifecycleHost.h"

namespace engine {

class Collider;
struct Collision;

// A component with an enabled flag and per-frame calls. Start runs once before the first Update; every
// Behaviour of a freshly loaded scene is awake and enabled before any of them starts.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Runs the routine at once up to its first wait. Routines stop when this object is deactivated or
    // destroyed (not when only this behaviour is disabled).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    virtual void Start() {}
    bool WantsEnabled() const override { return enabled_; }

private:
    friend class Lifecycle;
    friend class SceneLoader;
    // Private so that only the life cycle reaches them, and only through a class that does not override
    // them: reaching one takes the behaviour off that pass's list.
    virtual void Update() { NotOverridden(FramePass::Update); }
    virtual void LateUpdate() { NotOverridden(FramePass::LateUpdate); }
    virtual void FixedUpdate() { NotOverridden(FramePass::FixedUpdate); }
    void NotOverridden(FramePass pass);

    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    int passSlots_[kFramePassCount] = {-1, -1, -1};
};

}  // namespace engine
