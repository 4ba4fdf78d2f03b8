/*
 * Clears the arrows, waits for the enter delay on the timer, then shows the model and listens to
 * the button; the click hides the model and moves to the next step.
 */
#include "game/ui/ClickButtonStep.h"

#include "engine/di/Injector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/Timer.h"
#include "game/ui/PlayerArrow.h"

namespace hotel {

void ClickButtonStep::Inject(engine::Injector& injector) {
    TutorialStep::Inject(injector);
    injector.Get(_timer);
}

// OnEnter uses the timer and WaitForClick the button without checks, so both are required; the
// model is optional.
std::string ClickButtonStep::MissingTarget() const {
    if (!_buttonToClick) return "button to click";
    return _timer ? std::string() : "timer";
}

void ClickButtonStep::OnEnter() {
    // Cleared, not only hidden: with a target left the arrow would show itself again next frame.
    if (PlayerArrow) PlayerArrow->ReceiveDestination();
    DestroyAboveArrow();
    // A press during the delay does not count, as the button is not listened to yet.
    _timer->ExecuteWithDelay(
        [self = engine::Handle<ClickButtonStep>(this)] {
            if (self) self->WaitForClick();
        },
        _enterDelay);
}

void ClickButtonStep::WaitForClick() {
    if (_model) _model->SetActive(true);
    _buttonToClick->onClick.Add([self = engine::Handle<ClickButtonStep>(this)] {
        if (self) self->OnClick();
    });
}

void ClickButtonStep::OnClick() {
    if (_model) _model->SetActive(false);
    NextStep();
}

}  // namespace hotel
