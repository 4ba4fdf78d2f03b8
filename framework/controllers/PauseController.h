#pragma once

#include "engine/tween/Tween.h"
#include "framework/controllers/CoreController.h"
#include "framework/saves/ActionPermissionAuditor.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class Engine;
}

namespace OrvexCore::Game::Controllers {

// The framework's game pause: the time scale is 0 while any holder keeps the game paused, and eases back
// to 1 over a second of real time when the last one lets go.
class PauseController : public CoreController {
public:
    explicit PauseController(engine::Engine* engine = nullptr) : _engine(engine) {}

    void Inject(engine::Injector& injector) override;

    void Pause(const void* pauserId);
    void Resume(const void* pauserId);
    bool paused() const { return _permissionAuditor.hasBlockers(); }

    OrvexSignals::TheSignal<> onPause;
    OrvexSignals::TheSignal<> onResume;

private:
    engine::Engine* _engine;
    Misc::ActionPermissionAuditor _permissionAuditor;
    engine::Tween _timeScaleTween;
};

}  // namespace OrvexCore::Game::Controllers
