#pragma once

#include <string>

#include "game/economy/UpgradeSelect.h"
#include "game/guests/Request.h"

namespace hotel {

class ITutorial;
class MoneyStack;
class Timer;
class UpgradesController;

// A guest's wish during a stay: it runs out after the guests' patience unless served, the clock standing
// still while a character stands in its zone, and it pays its reward upgrade's value a short delay after
// the item is handed over. Raised while the tutorial runs, it has no time limit and tells nobody.
class LimitedInTimeRequest : public Request {
public:
    // Set in the scene.
    UpgradeSelect _rewardUpgrade;
    MoneyStack* _moneyStack = nullptr;
    float _delayBeforeComplete = 0.0f;
    std::string _requiredPlace;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }
    void SetTutorial(ITutorial* tutorial) { _tutorial = tutorial; }
    void SetTimer(Timer* timer) { _timer = timer; }

    float Reward() const override;
    // The guests' patience, read anew on every call.
    float Duration() const;
    // Remaining share of the time limit, 1 down to 0.
    float Progress() const { return _progress; }

    // Once the required place has been seen bought, the save is not read again.
    bool CanRequest() override;
    bool IsRequirePlaceBought();

protected:
    void OnRequest() override;
    void OnUseItem() override;
    void OnDone() override;

private:
    engine::Routine TimeLimit();
    float UpgradeValue(const std::string& id) const;

    UpgradesController* _upgradesController = nullptr;
    ITutorial* _tutorial = nullptr;
    Timer* _timer = nullptr;
    bool _requiredPlaceBought = false;
    float _progress = 1.0f;
    engine::RoutineHandle _timeLimit;
    mutable bool _reportedMissingController = false;
};

}  // namespace hotel
