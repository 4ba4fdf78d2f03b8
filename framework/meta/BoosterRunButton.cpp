/*
 * Spends a booster on click and keeps the button's interactable state in step with the owned
 * amount and the runner.
 */
#include "framework/meta/BoosterRunButton.h"

#include "framework/haptics/IHapticService.h"
#include "framework/meta/BoostersController.h"

namespace OrvexCore::Game::Meta {

void BoosterRunButton::action() {
    controller->Run(_dataConfig.id);
    if (hapticService) hapticService->LightImpact();
}

void BoosterRunButton::InitInternal() {
    // Availability can change without any Run or Earn signal, so activity changes also trigger
    // validation.
    if (_runner)
        _subscriptions.push_back(_runner->onActivityChange.On([this](bool) { ValidateInternal(true); }));
}

void BoosterRunButton::ValidateInternal(bool animate) {
    BoosterButton::ValidateInternal(animate);
    if (_button)
        _button->SetInteractable(controller->GetAmount(_dataConfig.id) > 0 && _runner &&
                                 _runner->IsAvailable());
}

}  // namespace OrvexCore::Game::Meta
