#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/ui/DayPhase.h"

namespace hotel {

class Timer;

// Steps through the designers' order of day phases, one every phase duration of game time, for ever, and
// announces each; the first entry is announced when it starts.
class DayTimeChanger : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    std::vector<DayPhase> _dayPhasesOrder;
    float _phaseDuration = 0.0f;

    engine::Event<DayPhase> PhaseChanged;

    void Inject(engine::Injector& injector) override;
    void SetTimer(Timer* timer) { _timer = timer; }

    void NextPhase();
    int CurrentPhaseIndex() const { return _currentPhaseIndex; }

protected:
    void Start() override;

private:
    Timer* _timer = nullptr;
    int _currentPhaseIndex = -1;
};

}  // namespace hotel
