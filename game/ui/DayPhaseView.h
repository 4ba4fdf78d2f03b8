#pragma once

#include "game/ui/TimeOfDayBase.h"

namespace hotel {

class View;

// Shows a view in its phases and hides it in the others (the window lights at night).
class DayPhaseView : public TimeOfDayBase {
public:
    // Set in the scene.
    View* _view = nullptr;

protected:
    void OnSuitablePhase() override;
    void OnNotSuitablePhase() override;
};

}  // namespace hotel
