#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace hotel {

// Stairs as the guests' navigation sees them: a link from the foot of the stairs to their top, part of the
// walkable world while the stairs' object is active.
class StairsLink : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Vector3 _bottom;
    engine::Vector3 _top;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _id = -1;
};

}  // namespace hotel
