#include "framework/controllers/TinyBehaviourUpdate.h"

#include "engine/runtime/Engine.h"

namespace OrvexCore::Game::Behaviours {

void TinyBehaviourUpdate::Update() {
    if (_updateMethod == UpdateMethod::EveryFrame) UpdateSelf(FrameStep());
}

void TinyBehaviourUpdate::LateUpdate() {
    if (_updateMethod == UpdateMethod::AfterFrame) UpdateSelf(FrameStep());
}

void TinyBehaviourUpdate::FixedUpdate() {
    if (_updateMethod != UpdateMethod::EveryPhysicsStep) return;
    const engine::Time& time = engine().time();
    // Fixed steps run only while the time scale is above 0; in real time a step lasts step / scale.
    const float step = time.fixedDeltaTime();
    UpdateSelf(_independentUpdate && time.timeScale() > 0.0f ? step / time.timeScale() : step);
}

float TinyBehaviourUpdate::FrameStep() const {
    const engine::Time& time = engine().time();
    return _independentUpdate ? time.unscaledDeltaTime() : time.deltaTime();
}

}  // namespace OrvexCore::Game::Behaviours
