/*
 * Stops and restarts game time for a set of pausers. Pause registers an id and zeroes the time
 * scale; Resume withdraws an id and goes on only when no blockers remain.
 */
#include "framework/controllers/PauseController.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Controllers {

void PauseController::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    _engine = injector.container().engine();
}

void PauseController::Pause(const void* pauserId) {
    _permissionAuditor.Add(pauserId);
    // An ease still running from an earlier Resume would raise the scale again.
    _timeScaleTween.Kill();
    if (_engine) _engine->time().SetTimeScale(0.0f);
    engine::Log::Info("Game Pause");
    onPause.Dispatch();
}

void PauseController::Resume(const void* pauserId) {
    _permissionAuditor.Remove(pauserId);
    if (_permissionAuditor.hasBlockers()) return;
    _timeScaleTween.Kill();
    engine::Log::Info("Game Resume");
    onResume.Dispatch();
    if (!_engine) return;
    engine::Time& time = _engine->time();
    // SetUpdate(true) runs the tween on unscaled time; at scale 0 a scaled one would never
    // advance.
    _timeScaleTween = _engine->tweens()
                          .To([&time] { return time.timeScale(); },
                              [&time](float scale) { time.SetTimeScale(scale); }, 1.0f, 1.0f)
                          .SetUpdate(true);
}

}  // namespace OrvexCore::Game::Controllers
