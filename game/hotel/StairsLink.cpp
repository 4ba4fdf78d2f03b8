/*
 * Registers a navigation link on enable and removes it by its kept id on disable; -1 means none.
 */
#include "game/hotel/StairsLink.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"

namespace hotel {

void StairsLink::OnEnable() {
    _id = engine().navigation().AddLink({_bottom, _top});
}

void StairsLink::OnDisable() {
    if (_id >= 0) engine().navigation().RemoveLink(_id);
    _id = -1;
}

}  // namespace hotel
