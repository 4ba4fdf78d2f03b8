/*
 * Ties a booster button to the controller and keeps its amount text current. Construct looks up
 * the runner, lets the subclass initialise, wires the click and then validates; after that the
 * Earn and Run signals trigger further validation.
 */
#include "framework/meta/BoosterButton.h"

#include "engine/di/Injector.h"
#include "engine/scene/GameObject.h"
#include "framework/haptics/IHapticService.h"
#include "framework/meta/BoostersController.h"
#include "framework/signals/OCSgnl.h"

namespace OrvexCore::Game::Meta {

namespace Signals = Misc::OCSgnl;

// The handlers capture this, so those still attached must come off before the button is gone.
BoosterButton::~BoosterButton() {
    for (auto& subscription : _subscriptions)
        if (subscription && subscription->IsAddedToSignal()) subscription->Off();
}

void BoosterButton::InjectMembers(engine::Injector& injector) {
    CoreUIView::InjectMembers(injector);
    injector.TryGet(controller);
    injector.TryGet(buttonUiClickSfxPlayer);
    injector.TryGet(hapticService);
}

void BoosterButton::Construct() {
    if (!controller) {
        gameObject().SetActive(false);
        return;
    }
    _button = GetComponent<engine::Button>();
    _runner = controller->GetRunner(_dataConfig.id);
    // Runs after _runner is set, because subclasses subscribe to the runner here.
    InitInternal();
    gameObject().SetActive(true);
    if (_button)
        _button->onClick.Add([this] {
            action();
            if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
        });
    ValidateInternal(false);
    if (!hub) return;
    const std::string id = _dataConfig.id;
    // The signal carries the id of whichever booster was earned, so other ids are ignored. The
    // text is refreshed before the subclass reacts.
    _subscriptions.push_back(
        hub->Get<Signals::BoosterSignals::Earn>().On([this, id](const std::string& earned) {
            if (earned != id) return;
            ValidateInternal(true);
            OnEarn();
        }));
    _subscriptions.push_back(hub->Get<Signals::BoosterSignals::Run>().On([this, id](const std::string& ran) {
        if (ran == id) ValidateInternal(true);
    }));
}

void BoosterButton::ValidateInternal(bool) {
    if (_txtAmount && controller)
        _txtAmount->SetText("x" + std::to_string(controller->GetAmount(_dataConfig.id)));
}

}  // namespace OrvexCore::Game::Meta
