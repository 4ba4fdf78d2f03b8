#pragma once

#include "engine/math/Color.h"
#include "game/ui/TimeOfDayBase.h"

namespace engine {
class Camera;
}

namespace hotel {

// Fades the camera's background to the phase's colour.
class DayPhaseCamera : public TimeOfDayBase {
public:
    // Set in the scene.
    engine::Camera* _camera = nullptr;
    engine::Color _destinationColor = engine::Color::black();
    float _transitionDuration = 0.0f;

protected:
    void OnSuitablePhase() override;
    void OnNotSuitablePhase() override;
};

}  // namespace hotel
