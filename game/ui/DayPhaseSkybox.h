#pragma once

#include "game/ui/TimeOfDayBase.h"

#include <memory>

namespace engine {
class Material;
}

namespace hotel {

// Fades the scene's sky colours to those of the phase's sky material.
class DayPhaseSkybox : public TimeOfDayBase {
public:
    // Set in the scene.
    // Holds the target sky colours under the sky material's own property names.
    std::shared_ptr<engine::Material> _skybox;
    float _duration = 0.5f;

protected:
    void OnSuitablePhase() override;
    void OnNotSuitablePhase() override;
};

}  // namespace hotel
