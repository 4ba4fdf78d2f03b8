#pragma once

#include "framework/input/CastEventCatcher.h"

namespace OrvexCore::Game::Controls {

// Touch casts as spheres of `radius` swept along the ray, for targets smaller than a finger.
class SphereCastEventCatcher : public CastEventCatcher {
public:
    explicit SphereCastEventCatcher(float radius = 0.2f) : radius(radius) {}

    float radius;

protected:
    int Cast(engine::Vector3 origin, engine::Vector3 direction, float length, int layerMask,
             Buffer& results) override;
};

}  // namespace OrvexCore::Game::Controls
