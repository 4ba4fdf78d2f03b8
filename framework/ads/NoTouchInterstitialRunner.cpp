/*
 * Counts down from the moment the level is initialized until its play begins, and starts over at a
 * key press. Window signals set a flag that IsBlock reads, so the countdown stands still while the
 * flag is up. The Play signal stops the runner until the next Initialize.
 */
#include "framework/ads/NoTouchInterstitialRunner.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "framework/ads/AdsController.h"
#include "framework/levels/LevelSignals.h"
#include "framework/ui/UIWindowSignals.h"

namespace OrvexCore::Game::Ads {

namespace Signals = Misc::OCSgnl;

void NoTouchInterstitialRunner::InitializeInternal(OrvexSignals::SignalHub& hub) {
    const int timeout = adsController->settings().noTouchInterstitialTimeout.value();
    if (timeout <= 0) return;
    // The base has just dropped the previous level's window hooks, so a flag left over from them
    // is cleared here.
    _isAnyWindowOnScreen = false;
    Start(static_cast<float>(timeout));
    Keep(hub.Get<Signals::IUIWindowSignals::ShowStart>().On(
        [this](Views::UI::IUIWindow*) { _isAnyWindowOnScreen = true; }));
    Keep(hub.Get<Signals::IUIWindowSignals::HideComplete>().On(
        [this](Views::UI::IUIWindow*) { _isAnyWindowOnScreen = false; }));
    Keep(hub.Get<Signals::LevelSignals::Play>().Once([this](Levels::Level*) { Stop(); }));
}

// With a timeout of 20 and 3 seconds left, a press puts the countdown back to 20. This works while
// a window holds it too.
void NoTouchInterstitialRunner::UpdateInternal() {
    if (_engine && _engine->input().anyKeyDown()) {
        _isInterstitialRunning = false;
        _countdown = _timeout;
    }
}

void NoTouchInterstitialRunner::RunAd() {
    IAdsInterstitialRunner* runner = adsController->interstitialRunner;
    auto result = runner->TryRun(adsController->settings().placementNames.interstitialNoTouch);
    _isInterstitialRunning = true;
    // Without a result there is no close to wait for; the next key press clears the flag.
    if (result) OnAdRun(result);
}

}  // namespace OrvexCore::Game::Ads
