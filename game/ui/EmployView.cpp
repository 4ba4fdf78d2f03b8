/*
 * On Employed, freezes the helper's movement, plays the cheer and the burst, and unfreezes it
 * through the timer after a delay. Separately, Update keeps the countdown label in step with the
 * helper and shows it only for employment of limited time.
 */
#include "game/ui/EmployView.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/di/Injector.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/characters/NpcMovement.h"
#include "game/core/Timer.h"
#include "game/economy/Helper.h"

namespace hotel {

void EmployView::Inject(engine::Injector& injector) {
    injector.Get(_timer);
}

void EmployView::OnEnable() {
    if (_helper) _employedToken = _helper->Employed.Add([this] { OnEmployed(); });
}

void EmployView::OnDisable() {
    if (_helper) _helper->Employed.Remove(_employedToken);
}

void EmployView::Update() {
    const bool working = _helper && _helper->IsEmployed() && _helper->_limitedEmployTime;
    // Switches the label only when its state differs, not every frame.
    if (_remainingLabel && _remainingLabel->activeSelf() != working) _remainingLabel->SetActive(working);
    // Rounded up, so 4.2 seconds left reads "5s".
    if (working && _remainingText)
        _remainingText->SetText(std::to_string(static_cast<int>(std::ceil(_helper->RemainingTime()))) + "s");
}

void EmployView::OnEmployed() {
    NpcMovement* movement = _helper->Movement();
    if (movement) movement->Freeze();
    if (_animator && !_employEmotionTrigger.empty()) _animator->SetTrigger(_employEmotionTrigger);
    if (_particleTemplate) {
        if (engine::GameObject* burst = engine().Instantiate(*_particleTemplate, _particlePoint))
            engine().Destroy(burst, _particleShowDuration);
    }
    if (!movement) return;
    // The helper may be destroyed before the delay ends, hence the handle.
    auto unfreeze = [movement = engine::Handle<NpcMovement>(movement)] {
        if (movement) movement->UnFreeze();
    };
    // Without a timer the movement is released at once, as nothing here would unfreeze it later.
    if (_timer) {
        _timer->ExecuteWithDelay(unfreeze, _startMoveDelay);
    } else {
        unfreeze();
    }
}

}  // namespace hotel
