#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/ui/DayPhase.h"

namespace hotel {

class DayTimeChanger;

// A look that follows the day: on each announced phase it applies itself when the phase is one of its
// own, and reacts otherwise. It hears phases only while enabled.
class TimeOfDayBase : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    std::vector<DayPhase> _actionDayPhases;

    void Inject(engine::Injector& injector) override;
    void SetDayTimeChanger(DayTimeChanger* changer);

    void OnPhaseChanged(DayPhase phase);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnSuitablePhase() = 0;
    virtual void OnNotSuitablePhase() = 0;

private:
    engine::Handle<DayTimeChanger> _dayTimeChanger;
    engine::Handle<DayTimeChanger> _listened;
    engine::EventToken _phaseToken;
};

}  // namespace hotel
