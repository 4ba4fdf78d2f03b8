#pragma once

#include "engine/math/Color.h"
#include "game/ui/TimeOfDayBase.h"

namespace engine {
class Light;
}

namespace hotel {

// Fades the sun's colour and intensity to the phase's.
class DayPhaseLight : public TimeOfDayBase {
public:
    // Set in the scene.
    engine::Light* _light = nullptr;
    engine::Color _destinationColor = engine::Color::white();
    float _intensity = 1.0f;
    float _duration = 0.0f;

protected:
    void OnSuitablePhase() override;
    void OnNotSuitablePhase() override;
};

}  // namespace hotel
