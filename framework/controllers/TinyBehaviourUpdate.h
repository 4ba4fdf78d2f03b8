#pragma once

#include "framework/controllers/TinyBehaviour.h"
#include "framework/controllers/UpdateMethod.h"

namespace OrvexCore::Game::Behaviours {

// A tiny behaviour that updates itself in the engine phase chosen in the scene, in scaled or in
// unscaled (pause-independent) time.
class TinyBehaviourUpdate : public TinyBehaviour {
public:
    UpdateMethod updateMethod() const { return _updateMethod; }
    void SetUpdateMethod(UpdateMethod method) { _updateMethod = method; }
    bool independentUpdate() const { return _independentUpdate; }
    void SetIndependentUpdate(bool value) { _independentUpdate = value; }

protected:
    virtual void UpdateSelf(float dt) = 0;

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    UpdateMethod _updateMethod = UpdateMethod::EveryFrame;
    bool _independentUpdate = false;

private:
    float FrameStep() const;
};

}  // namespace OrvexCore::Game::Behaviours
