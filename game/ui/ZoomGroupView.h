#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/ui/View.h"

namespace hotel {

// Pops several objects in together and shrinks them away again; they stay active at zero scale.
class ZoomGroupView : public View {
public:
    // Set in the scene.
    std::vector<engine::GameObject*> _objectsToShow;
    engine::Vector3 _startSize{1.0f, 1.0f, 1.0f};
    float _duration = 0.5f;

    void Show() override;
    void Hide() override;
};

}  // namespace hotel
