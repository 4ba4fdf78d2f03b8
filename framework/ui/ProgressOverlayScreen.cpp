#include "framework/ui/ProgressOverlayScreen.h"

#include <cmath>

namespace OrvexCore::Game::Views::UI {

void DiscTextTimerOverlayScreen::SetProgress(float value) {
    DiscTimerOverlayScreen::SetProgress(value);
    // Halves go to the even neighbour: 12.5 shows 12, 13.5 shows 14.
    const double percent = std::nearbyint(static_cast<double>(value) * 100.0);
    if (_txtPercent) _txtPercent->SetText(std::to_string(static_cast<long>(percent)) + "%");
}

}  // namespace OrvexCore::Game::Views::UI
