#pragma once

#include "engine/scene/Handle.h"
#include "game/ui/View.h"

namespace engine {
class Transform;
}

namespace hotel {

// The arrow on the ground that travels with the worker and points at the tutorial's next target; it hides
// as the worker arrives there.
class PlayerArrow : public View {
public:
    // Set in the scene.
    float _hideDistance = 0.0f;
    bool _lookAt = true;

    void SetDestination(engine::Transform* target) { _target = target; }
    void ReceiveDestination();
    engine::Transform* Target() const { return _target.get(); }

protected:
    void Update() override;

private:
    engine::Handle<engine::Transform> _target;
};

}  // namespace hotel
