#pragma once

#include "game/ui/View.h"

namespace hotel {

// A notice that hides itself a while after it is shown.
class NoAvailableView : public View {
public:
    // Set in the scene.
    float _duration = 0.0f;

    // Every show starts its own timed hide; none is cancelled.
    void Show() override;

private:
    engine::Routine HideLater();
};

}  // namespace hotel
