/*
 * Moves the tutorial from step to step. Enter announces the step, checks its scene data, shows the
 * arrows and starts the subclass's behaviour; NextStep removes the above arrow and enters the
 * following step. A step with missing data calls NextStep from within Enter, so several such steps
 * in a row are passed in one call.
 */
#include "game/ui/TutorialStep.h"

#include "engine/di/IInstantiator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/ui/PlayerArrow.h"
#include "game/ui/Tutorial.h"

namespace hotel {

void TutorialStep::Inject(engine::Injector& injector) {
    injector.Get(Tutorial);
    injector.TryGet(PlayerArrow);
    injector.TryGet(_container);
    injector.TryGet(_aboveArrowTemplate, kAboveArrowTemplateId);
}

void TutorialStep::Enter() {
    if (!Tutorial || !Tutorial->IsRunning() || _entered) return;
    // Set before the event, so a listener that calls Enter again is turned away.
    _entered = true;
    Entered.Invoke();
    const std::string missing = MissingTarget();
    if (!missing.empty()) {
        engine::Log::Error("Tutorial step '" + name() + "' has no " + missing + "; it is skipped");
        NextStep();
        return;
    }
    // The arrows come before OnEnter, so a step that completes inside OnEnter still has its above
    // arrow removed by NextStep.
    ShowArrows();
    OnEnter();
}

void TutorialStep::NextStep() {
    DestroyAboveArrow();
    if (_isLastStep) return;
    if (!_nextStep) {
        engine::Log::Error("Tutorial step '" + name() + "' has no next step; the tutorial ends here");
        if (Tutorial && Tutorial->IsRunning()) Tutorial->End();
    } else {
        _nextStep->Enter();
    }
    gameObject().SetActive(false);
}

void TutorialStep::ShowArrows() {
    if (!_destination) return;
    if (PlayerArrow) {
        PlayerArrow->Show();
        PlayerArrow->SetDestination(_destination);
    }
    // A second call keeps the arrow that is still alive instead of adding another.
    if (_currentArrow || !_aboveArrowTemplate) return;
    _currentArrow = _container ? _container->Instantiate(*_aboveArrowTemplate, _destination)
                               : engine().Instantiate(*_aboveArrowTemplate, _destination);
}

void TutorialStep::DestroyAboveArrow() {
    if (_currentArrow) engine().Destroy(_currentArrow.get());
    _currentArrow.Reset();
}

}  // namespace hotel
