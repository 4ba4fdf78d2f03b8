#pragma once

#include "game/economy/UpgradeSelect.h"
#include "game/guests/Request.h"

namespace hotel {

class UpgradesController;

// The cleaning of a vacated place: no time limit and no reward; once the tool is handed over the work
// takes the duration upgrade's value, whether or not anybody stays.
class ContinuousRequest : public Request {
public:
    // Set in the scene.
    UpgradeSelect _duration;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }

    bool IsWorking() const { return _working; }

protected:
    void OnRequest() override;
    void OnUseItem() override;
    void OnCancel() override;

private:
    engine::Routine Completing();
    float WorkingTime();

    UpgradesController* _upgradesController = nullptr;
    engine::RoutineHandle _completing;
    bool _working = false;
    bool _reportedMissingController = false;
};

}  // namespace hotel
