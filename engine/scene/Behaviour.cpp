#include "engine/scene/Behaviour.h"

#include "engine/scene/Engine.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return engine().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    engine().routines().Stop(routine);
}

void Behaviour::StopAllRoutines() {
    engine().routines().StopAll(*this);
}

}  // namespace engine
