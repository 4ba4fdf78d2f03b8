#pragma once

#include "game/ui/TimeOfDayBase.h"

namespace engine {
class PostProcessVolume;
}

namespace hotel {

// Fades a post-processing volume in for its phases and out for the others.
class DayPhaseVolume : public TimeOfDayBase {
public:
    // Set in the scene.
    engine::PostProcessVolume* _volume = nullptr;
    float _duration = 0.0f;

protected:
    void OnSuitablePhase() override;
    void OnNotSuitablePhase() override;
};

}  // namespace hotel
