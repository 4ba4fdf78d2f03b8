/*
 * Answers the connection check's signals with a dialog and a pause. A failure goes through OnError
 * to RunDialogAfterOverlay, which waits for an active transition overlay to hide, and then to
 * RunDialog. While the dialog is open, OnRefresh starts new checks and OnSuccess releases the
 * pause and hides it. The error subscription is dropped after each failure and restored by a
 * refresh or a success, so repeated failures do not start the flow again.
 */
#include "framework/meta/NoInternetDialogController.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/controllers/PauseController.h"
#include "framework/meta/InternetConnectionCheckController.h"
#include "framework/ui/TransitionOverlayManager.h"
#include "framework/ui/UIWindowFactory.h"

namespace OrvexCore::Game::Controllers {

namespace {
// Accepts an empty or already detached subscription and leaves the pointer empty.
void Off(std::shared_ptr<OrvexSignals::Api::ISignalCallback>& subscription) {
    if (subscription && subscription->IsAddedToSignal()) subscription->Off();
    subscription.reset();
}
}  // namespace

NoInternetDialogController::~NoInternetDialogController() {
    Dispose();
    // Dispose removes the subscriptions only, so the pause taken for an open dialog is released
    // here.
    if (_dialog && pauseController) pauseController->Resume(this);
}

void NoInternetDialogController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.Get(internetConnectionCheck);
    injector.TryGet(transitionOverlayManager);
    injector.Get(uiWindowFactory);
    injector.Get(pauseController);
}

void NoInternetDialogController::Construct() {
    if (!internetConnectionCheck) return;
    SubscribeOnError();
    // A connection already known to be lost is not signalled again until the next check, so the
    // dialog is started directly instead of waiting for that.
    if (internetConnectionCheck->hasConnection()) return;
    RunDialogAfterOverlay();
}

bool NoInternetDialogController::OverlayActive() const {
    return transitionOverlayManager && transitionOverlayManager->overlay() &&
           transitionOverlayManager->overlay()->active();
}

void NoInternetDialogController::RunDialogAfterOverlay() {
    if (!OverlayActive()) return RunDialog();
    // A second failure during the same transition must not queue a second dialog.
    DropOverlaySubscription();
    _overlayHideComplete = transitionOverlayManager->overlay()->hideComplete().Once([this] {
        _overlayHideComplete.reset();
        RunDialog();
    });
}

void NoInternetDialogController::SubscribeOnError() {
    if (_onError && _onError->IsAddedToSignal()) return;
    _onError = internetConnectionCheck->onError.On([this] { OnError(); });
}

void NoInternetDialogController::DropOverlaySubscription() {
    Off(_overlayHideComplete);
}

void NoInternetDialogController::RunDialog() {
    // _dialogRequested covers the time between Create and its callback, when _dialog is still
    // empty.
    if (_dialog || _dialogRequested) return;
    _dialogRequested = true;
    _clickCount = 0;
    pauseController->Pause(this);
    engine::Transform* below =
        transitionOverlayManager ? transitionOverlayManager->belowContainer() : nullptr;
    std::weak_ptr<int> alive = _alive;
    uiWindowFactory->Create<Views::UI::NoInternetDialog>(
        "NoInternet", below,
        [this, alive](Views::UI::NoInternetDialog* dialog) {
            if (alive.expired()) return;
            _dialogRequested = false;
            _dialog = dialog;
            dialog->_ignoreTimeScale = true;
            if (dialog->btnRefresh())
                dialog->btnRefresh()->onClick.Add([this, alive] {
                    if (!alive.expired()) OnRefresh();
                });
            dialog->ShowSpinner(false);
            dialog->Show();
            Off(_onSuccess);
            _onSuccess = internetConnectionCheck->onSuccess.On([this] { OnSuccess(); });
        },
        false);
}

void NoInternetDialogController::OnRefresh() {
    ++_clickCount;
    // The delay grows with each click and stops at 3 seconds: 0.75, 1.5, 2.25, 3, 3. RunDialog
    // resets the count.
    const float delay = std::min(static_cast<float>(_clickCount) * 0.75f, 3.0f);
    engine::Engine* engine = uiWindowFactory->container ? uiWindowFactory->container->engine() : nullptr;
    std::weak_ptr<int> alive = _alive;
    if (engine) {
        engine->tweens()
            .DelayedCall(delay,
                         [this, alive] {
                             if (alive.expired()) return;
                             internetConnectionCheck->Restart();
                             // OnError has dropped its subscription; without a new one a failed
                             // retry would leave the spinner showing.
                             SubscribeOnError();
                         })
            .SetUpdate(true);
    }
    if (_dialog) _dialog->ShowSpinner(true);
}

void NoInternetDialogController::OnError() {
    Off(_onError);
    if (_dialog) {
        _dialog->ShowSpinner(false);
        return;
    }
    DropOverlaySubscription();
    RunDialogAfterOverlay();
}

void NoInternetDialogController::OnSuccess() {
    Off(_onSuccess);
    SubscribeOnError();
    DropOverlaySubscription();
    if (!_dialog) return;
    pauseController->Resume(this);
    _dialog->Hide();
    // Emptied so the next failure can open a new dialog; RunDialog returns early while it is set.
    _dialog = nullptr;
}

void NoInternetDialogController::Dispose() {
    Off(_onSuccess);
    Off(_onError);
    DropOverlaySubscription();
}

}  // namespace OrvexCore::Game::Controllers
