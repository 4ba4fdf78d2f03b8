/*
 * Passes a behaviour's requests to the host of its object's scene, looked up on each call, so the
 * behaviour must already be attached to a game object.
 */
#include "engine/scene/Behaviour.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/LifecycleHost.h"
#include "engine/scene/Scene.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the host is told, so that WantsEnabled and isActiveAndEnabled already give the
    // new answer during that call.
    enabled_ = enabled;
    gameObject().scene().host().OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return gameObject().scene().host().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    gameObject().scene().host().routines().Stop(routine);
}

void Behaviour::NotOverridden(FramePass pass) {
    gameObject().scene().host().OnPassNotOverridden(*this, pass);
}

void Behaviour::StopAllRoutines() {
    gameObject().scene().host().routines().StopAll(*this);
}

}  // namespace engine
