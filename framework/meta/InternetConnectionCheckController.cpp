/*
 * Runs a coroutine that polls a web address and turns each reply into hasConnection and a signal.
 * Initialize schedules the first Restart, Restart replaces the running loop with a new one, and
 * Stop takes down the delayed start, the pending request and the loop together. The _alive token
 * guards the delayed call against a destroyed controller.
 */
#include "framework/meta/InternetConnectionCheckController.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/net/WebRequests.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Controllers {

InternetConnectionCheckController::~InternetConnectionCheckController() {
    // The engine may be gone by now; only the routine's host is checked.
    if (_checking && uep) uep->StopRoutine(_checkCoroutine);
}

void InternetConnectionCheckController::Dispose() {
    Stop();
}

void InternetConnectionCheckController::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.TryGet(uep);
    injector.TryGet(_settings);
    _engine = injector.container().engine();
}

void InternetConnectionCheckController::Initialize() {
    // _initialized is set only past these checks, so a call made while the check is disabled or
    // without an engine can be repeated later.
    if (!settings().enable.value() || _initialized || !_engine) return;
    _initialized = true;
    _interval = settings().interval.value();
    if (_interval <= 0) {
        engine::Log::Error("Internet connection check interval " + std::to_string(_interval) +
                           " is not above 0; 10 seconds are used.");
        _interval = 10;
    }
    std::weak_ptr<int> alive = _alive;
    _engine->tweens()
        .DelayedCall(static_cast<float>(_interval),
                     [this, alive] {
                         if (!alive.expired()) Restart();
                     })
        .SetUpdate(true)
        .SetId(engine::TweenId(this));
}

void InternetConnectionCheckController::Restart() {
    // Stopping first also removes the delayed first check, so a ForceCheck before it leaves one
    // loop, not two.
    Stop();
    if (!uep) {
        engine::Log::Error("Internet connection check has no event provider to run on.");
        return;
    }
    _checking = true;
    _checkCoroutine = uep->StartRoutine(Check());
}

void InternetConnectionCheckController::Stop() {
    if (_engine) _engine->tweens().Kill(engine::TweenId(this));
    CancelRequest();
    if (_checking && uep) uep->StopRoutine(_checkCoroutine);
    // _hasConnection is left alone and keeps the last known result while nothing runs.
    _checking = false;
}

void InternetConnectionCheckController::CancelRequest() {
    if (_requestId && _engine) _engine->net().Cancel(_requestId);
    _requestId = 0;
}

engine::Routine InternetConnectionCheckController::Check() {
    while (true) {
        // Shared with the callback, since Stop can end this coroutine while the request still
        // holds the callback.
        auto request = std::make_shared<Request>();
        _requestId = _engine->net().Get(settings().url, static_cast<double>(_interval),
                                        [request](const engine::WebResponse& response) {
                                            request->done = true;
                                            request->ok = response.ok;
                                            request->error = response.error;
                                        });
        while (!request->done) co_await engine::NextFrame{};
        // Cleared before the signals, so a listener that calls Stop or Restart does not cancel a
        // finished request.
        _requestId = 0;
        if (!request->ok) {
            _hasConnection = false;
            onError.Dispatch();
        } else {
            _hasConnection = true;
            onSuccess.Dispatch();
        }
        // The wait begins after the reply: with an interval of 10 and a reply after 2 seconds,
        // requests start about 12 seconds apart.
        co_await engine::WaitForSecondsRealtime{static_cast<float>(_interval)};
    }
}

}  // namespace OrvexCore::Game::Controllers
