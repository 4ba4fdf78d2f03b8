#pragma once

#include "framework/controllers/CoreController.h"
#include "framework/signals/SignalHub.h"

namespace OrvexCore::Game::Controllers {

// A controller of one scene, talking through the scene's signal hub.
class InSceneController : public CoreController {
public:
    void Inject(engine::Injector& injector) override;

    // Injected: the scene's hub.
    OrvexSignals::SignalHub* hub = nullptr;
};

}  // namespace OrvexCore::Game::Controllers
