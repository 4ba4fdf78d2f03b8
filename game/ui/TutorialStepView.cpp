/*
 * Shows the view when its step's Entered event fires, listening only while enabled; the handle
 * lets OnDisable pass over a step already destroyed.
 */
#include "game/ui/TutorialStepView.h"

#include "game/ui/TutorialStep.h"

namespace hotel {

void TutorialStepView::OnEnable() {
    if (!_step) return;
    _listened = _step;
    _enteredToken = _step->Entered.Add([this] { Show(); });
}

void TutorialStepView::OnDisable() {
    if (_listened) _listened->Entered.Remove(_enteredToken);
    _listened.Reset();
}

}  // namespace hotel
