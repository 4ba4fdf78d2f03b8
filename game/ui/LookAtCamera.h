#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace hotel {

// Keeps a world-space label turned the way the main camera faced when the label started.
class LookAtCamera : public engine::Behaviour {
public:
    // Set in the scene.
    engine::GameObject* _model = nullptr;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Quaternion _rotation = engine::Quaternion::identity();
};

}  // namespace hotel
