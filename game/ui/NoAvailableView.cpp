/*
 * Each show starts a routine that waits for the duration, then hides the view.
 */
#include "game/ui/NoAvailableView.h"

namespace hotel {

void NoAvailableView::Show() {
    View::Show();
    StartRoutine(HideLater());
}

engine::Routine NoAvailableView::HideLater() {
    co_await engine::WaitForSeconds{_duration};
    Hide();
}

}  // namespace hotel
