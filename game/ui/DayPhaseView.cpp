/*
 * Turns each phase callback into a Show or Hide of the view.
 */
#include "game/ui/DayPhaseView.h"

#include "game/ui/View.h"

namespace hotel {

void DayPhaseView::OnSuitablePhase() {
    if (_view) _view->Show();
}

void DayPhaseView::OnNotSuitablePhase() {
    if (_view) _view->Hide();
}

}  // namespace hotel
