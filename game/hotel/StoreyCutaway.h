#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace hotel {

// Keeps the storey the worker is on in view: the main camera draws nothing above that storey, and no
// world label of the storeys below it.
class StoreyCutaway : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Camera* _camera = nullptr;
    engine::Transform* _worker = nullptr;
    float _storeyHeight = 4.0f;
    // How far above its storey's floor the cut lies.
    float _cutAbove = 3.5f;
    // How far below its storey's floor world labels are still drawn.
    float _belowFloor = 0.5f;

    // The floor height of the storey at height `y`.
    float StoreyBase(float y) const;

protected:
    void LateUpdate() override;
};

}  // namespace hotel
