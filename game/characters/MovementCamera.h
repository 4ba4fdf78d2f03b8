#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class VirtualCamera;
}

namespace hotel {

class PlayerMovement;

// Frames the worker with one camera while it stands and another while it walks; the camera system blends.
class MovementCamera : public engine::Behaviour {
public:
    // Set in the scene.
    PlayerMovement* _playerMovement = nullptr;
    engine::VirtualCamera* _stayCamera = nullptr;
    engine::VirtualCamera* _movingCamera = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMovingChanged(bool isMoving);

    engine::Handle<PlayerMovement> _subscribed;
};

}  // namespace hotel
