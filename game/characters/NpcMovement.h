#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/characters/Movement.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace hotel {

class NpcAnimator;
class Stack;

// Keeps a guest's or helper's navigation agent at the character's current speed and drives its walk
// animation from the agent's velocity, unless a caller forces the animation.
class NpcMovement : public Movement {
public:
    // Set in the scene.
    engine::NavMeshAgent* _agent = nullptr;
    NpcAnimator* _animator = nullptr;
    bool _haveStack = false;
    hotel::Stack* _stack = nullptr;
    engine::Transform* _rig = nullptr;

    engine::NavMeshAgent* Agent() const { return _agent; }
    NpcAnimator* Animator() const { return _animator; }

    void Freeze();
    void UnFreeze();
    void ForceWalk();
    void ForceStop();
    // The facing (Euler angles) to turn to whenever the character stands still.
    void LookAtDestination(engine::Vector3 eulerAngles);
    void SwapAnimator(NpcAnimator* animator) { _animator = animator; }
    void SwapRig(engine::Transform* rig) { _rig = rig; }

    bool IsAnimationForced() const { return _forcedAnimation; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnAppliedMultiplayer() override { RefreshAgentSpeed(); }
    void OnRemovedMultiplayer() override { RefreshAgentSpeed(); }

private:
    void RefreshAgentSpeed();
    void PlayIdle();
    void PlayWalk();
    void TurnToFacing();

    bool _forcedAnimation = false;
    bool _rotateRequire = false;
    engine::Vector3 _lookAt;
    UpgradeModel* _subscribedModel = nullptr;
    // The controller owns the model; it may be gone first when the scene ends.
    engine::Handle<UpgradesController> _subscribedController;
    engine::EventToken _upgradedToken;
    engine::Tween _turnTween;
    engine::Vector3 _turnTarget;
};

}  // namespace hotel
