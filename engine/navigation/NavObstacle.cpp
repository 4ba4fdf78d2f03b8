/*
 * Keeps one box in the navigation world while the component is enabled, holding the id it was
 * given; the world sees only an upright world-space box, so a change of shape means removing the
 * old entry and adding a new one.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

void NavObstacle::SetBox(Vector3 localCenter, Vector3 size) {
    center_ = localCenter;
    size_ = size;
    // A negative id means nothing is registered, so the new box waits for the next enable.
    if (id_ < 0) return;
    Unregister();
    Register();
}

void NavObstacle::OnEnable() {
    Register();
}

void NavObstacle::OnDisable() {
    Unregister();
}

void NavObstacle::Register() {
    // Starting inside out makes the first corner set both bounds.
    Vector3 min{1e30f, 1e30f, 1e30f}, max = -min;
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 local{center_.x + size_.x * ((corner & 1) ? 0.5f : -0.5f),
                      center_.y + size_.y * ((corner & 2) ? 0.5f : -0.5f),
                      center_.z + size_.z * ((corner & 4) ? 0.5f : -0.5f)};
        Vector3 world = transform().TransformPoint(local);
        min = Vector3::Min(min, world);
        max = Vector3::Max(max, world);
    }
    id_ = engine().navigation().AddObstacle({min, max});
}

void NavObstacle::Unregister() {
    if (id_ >= 0) engine().navigation().RemoveObstacle(id_);
    id_ = -1;
}

}  // namespace engine
