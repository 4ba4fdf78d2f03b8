#pragma once

#include "framework/input/CastEventCatcher.h"

namespace OrvexCore::Game::Controls {

// Touch casts as thin rays.
class RayCastEventCatcher : public CastEventCatcher {
protected:
    int Cast(engine::Vector3 origin, engine::Vector3 direction, float length, int layerMask,
             Buffer& results) override;
};

}  // namespace OrvexCore::Game::Controls
