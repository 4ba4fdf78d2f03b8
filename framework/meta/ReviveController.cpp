/*
 * Runs one revive offer from window to decision. ShowWindow creates the window and wires its
 * buttons; once it is fully shown, StartCountdown drives the timer, and reaching zero cancels. A
 * closed video stops the countdown and leaves the decision to the continue button: Apply if it
 * paid out, Cancel if not. _decided lets only the first outcome of an offer reach the hub, and
 * callbacks check _alive before touching the controller.
 */
#include "framework/meta/ReviveController.h"

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/saves/LevelNumSaveProperty.h"
#include "framework/signals/OCSgnl.h"
#include "framework/ui/UIWindowFactory.h"

namespace OrvexCore::Game::Controllers {

namespace Signals = Misc::OCSgnl;

ReviveController::~ReviveController() {
    StopCountdown();
}

void ReviveController::Inject(engine::Injector& injector) {
    ControllerInternal::Inject(injector);
    injector.TryGet(levelNum);
    injector.Get(windowFactory);
    injector.TryGet(rvRunner);
    injector.TryGet(_settings);
}

void ReviveController::Construct() {
    // The start level itself counts: with startFromLevel at 5, a saved value of 5 makes the offer
    // available and 4 does not. Without a saved level it stays unavailable.
    available = levelNum && levelNum->value() >= settings().startFromLevel.value();
}

void ReviveController::ShowWindow() {
    if (!windowFactory) return;
    std::weak_ptr<int> alive = _alive;
    windowFactory->Create<Views::UI::ReviveWindow>("Revive", [this, alive](Views::UI::ReviveWindow* window) {
        if (alive.expired()) return;
        _window = window;
        // Both flags are reset for each window, or a second offer would skip its countdown and
        // ignore its outcome.
        _decided = false;
        _countdownStopped = false;
        Views::UI::RVOfferPanel* panel = window->rvOfferPanel();
        if (panel) {
            // On rather than Once, because a video that fails to start must leave the button
            // usable.
            panel->onRvClick.On([this, alive] {
                if (alive.expired() || !rvRunner) return;
                auto result = rvRunner->TryRun(Settings::GameCoreSettings::def().ads.placementNames.rvRevive);
                // A video that cannot start leaves the countdown running; declining still works.
                if (!result) return;
                result->onClose.Once([this, alive, result] {
                    if (alive.expired()) return;
                    StopCountdown();
                    if (Views::UI::RVOfferPanel* offer = _window ? _window->rvOfferPanel() : nullptr) {
                        // Continuing after a video that did not pay out ends the attempt.
                        const bool paid = result->isEarn;
                        offer->onContinueClick.Once([this, alive, paid] {
                            if (alive.expired()) return;
                            if (paid)
                                Apply();
                            else
                                Cancel();
                        });
                        offer->SwitchToContinueAnimation();
                    }
                });
            });
            panel->onNoThanksClick.On([this, alive] {
                if (!alive.expired()) Cancel();
            });
        }
        const float seconds = settings().countdownSec.value();
        // Shows the full values at once, since the tween starts only after the window has finished
        // showing.
        window->SetCountdown(1.0f);
        window->SetTimer(seconds);
        Views::UI::IUIWindow* self = window;
        window->showCompleteSignal().Once([this, alive, self](Views::UI::IUIWindow* shown) {
            if (!alive.expired() && shown == self) StartCountdown();
        });
        window->Show();
    });
}

void ReviveController::StartCountdown() {
    // A video or a decline before the window finished showing has already stopped it.
    if (!_window || _countdownStopped) return;
    const float seconds = settings().countdownSec.value();
    std::weak_ptr<int> alive = _alive;
    _window->engine()
        .tweens()
        .Value(seconds, 0.0f, seconds,
               [this, alive, seconds](float value) {
                   if (alive.expired() || !_window) return;
                   // With 5 seconds set and 2 left, the fill is 0.4 and the timer gets 2; a
                   // setting of zero gives 0 instead of a division by zero.
                   _window->SetCountdown(seconds > 0.0f ? value / seconds : 0.0f);
                   _window->SetTimer(value);
               })
        .SetEase(engine::Ease::Linear)
        .SetId(engine::TweenId(this))
        .OnComplete([this, alive] {
            if (!alive.expired()) Cancel();
        });
}

void ReviveController::StopCountdown() {
    // Set even when no tween runs yet, so a later show-complete signal does not start one.
    _countdownStopped = true;
    if (_window) _window->engine().tweens().Kill(engine::TweenId(this));
}

void ReviveController::Cancel() {
    if (_decided) return;
    _decided = true;
    StopCountdown();
    if (hub) hub->Get<Signals::ReviveSignals::Cancel>().Dispatch();
}

// Reached only from the continue button after a video, when the countdown is already stopped, so
// unlike Cancel it does not stop it.
void ReviveController::Apply() {
    if (_decided) return;
    _decided = true;
    if (hub) hub->Get<Signals::ReviveSignals::Apply>().Dispatch();
}

}  // namespace OrvexCore::Game::Controllers
