/*
 * Supplies the cast step of the touch catcher with a swept sphere, passing the caller's buffer
 * straight to the physics query.
 */
#include "framework/input/SphereCastEventCatcher.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace OrvexCore::Game::Controls {

int SphereCastEventCatcher::Cast(engine::Vector3 origin, engine::Vector3 direction, float length,
                                 int layerMask, Buffer& results) {
    // The physics world is reached through `mainCamera`, so it must be set before a cast.
    return mainCamera->engine().physics().SphereCastNonAlloc(origin, radius, direction, results, length,
                                                             layerMask);
}

}  // namespace OrvexCore::Game::Controls
