/*
 * Keeps one floor rectangle registered with the navigation world between enabling and disabling; a
 * negative id_ means none is held.
 */
#include "engine/navigation/NavFloor.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

void NavFloor::SetSize(float sizeX, float sizeZ) {
    sizeX_ = sizeX;
    sizeZ_ = sizeZ;
    if (id_ < 0) return;
    // Registering again reads the current position too, and replaces the old id.
    Unregister();
    Register();
}

void NavFloor::OnEnable() {
    Register();
}

void NavFloor::OnDisable() {
    Unregister();
}

void NavFloor::Register() {
    id_ = engine().navigation().AddFloorArea(FloorArea::FromCenter(transform().position(), sizeX_, sizeZ_));
}

void NavFloor::Unregister() {
    if (id_ >= 0) engine().navigation().RemoveFloorArea(id_);
    id_ = -1;
}

}  // namespace engine
