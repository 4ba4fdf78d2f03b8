#pragma once

#include <string>

#include "engine/events/Event.h"
#include "game/characters/NpcAnimator.h"

namespace hotel {

// A guest look's animator as the drawn figure reads it: walking is the "Speed" float, and a walk forced on
// the spot (a treadmill) is a run; a look may rest in a pose while it stands (the sun-bed look lies down);
// the exercise triggers of gym stations hold the "Exercise" pose from their start trigger to their stop
// trigger.
class GuestAnimator : public NpcAnimator {
public:
    // Set in the template.
    std::string _speedParam = "Speed";
    std::string _restParam;
    std::string _runParam = "Run";
    std::string _exerciseParam = "Exercise";
    std::string _startExerciseTrigger = "StartExercise";
    std::string _stopExerciseTrigger = "StopExercise";

    void Walk() override;
    void Stop() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTriggered(const std::string& trigger);
    bool Forced() const;

    engine::EventToken _triggeredToken;
    bool _subscribed = false;
};

}  // namespace hotel
