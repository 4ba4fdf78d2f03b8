#pragma once

#include <vector>

#include "framework/controllers/CoreController.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Controls {

class IJoystickAgent;
class JoystickController;

// Passes the joystick's state to every bound agent: its views on the screen and what it steers.
class JoystickPresenter : public Controllers::CoreController {
public:
    ~JoystickPresenter() override;

    void Inject(engine::Injector& injector) override;
    void Construct() override;

    // Injected.
    JoystickController* controller = nullptr;
    std::vector<IJoystickAgent*> agents;

private:
    void OnDown();
    void OnDrag();
    void OnUp();

    std::vector<OrvexSignals::TheSignal<>::CallbackPtr> _callbacks;
};

}  // namespace OrvexCore::Game::Controls
