#pragma once

#include <memory>
#include <vector>

#include "framework/controllers/ISwitchableByState.h"
#include "framework/controllers/InSceneController.h"
#include "framework/controllers/State.h"
#include "framework/signals/ABaseSignal.h"
#include "framework/signals/Delegate.h"

namespace OrvexCore::Game::Controllers {

// The scene's registry of state-switched controllers. On every state switch it deactivates those that
// list the new state among their deactivation states, then activates those that list it among their
// activation states, each pass from the highest priority down.
class SceneStateHandler : public InSceneController {
public:
    ~SceneStateHandler() override;

    void Inject(engine::Injector& injector) override;
    void Construct() override;
    void AddSwitchable(ISwitchableByState* switchable);
    void AddSwitchables(const std::vector<ISwitchableByState*>& switchables);
    const std::vector<ISwitchableByState*>& switchables() const { return _switchables; }

    // Injected: every switchable bound in the scene.
    std::vector<ISwitchableByState*> switchablesByState;

private:
    void OnSwitch(States::State* state);

    std::vector<ISwitchableByState*> _switchables;
    std::shared_ptr<OrvexSignals::ABaseSignal<OrvexSignals::Delegate<States::State*>>::Callback>
        _subscription;
};

}  // namespace OrvexCore::Game::Controllers
