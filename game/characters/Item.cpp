/*
 * Gives the height an item adds to a pile, read from its size component, and logs a missing
 * component once per item.
 */
#include "game/characters/Item.h"

#include "engine/events/Log.h"
#include "game/characters/StackSize.h"

namespace hotel {

float Item::StackHeight() const {
    if (_stackStackSize) return _stackStackSize->Size().y;
    if (!_reportedMissingSize) {
        _reportedMissingSize = true;
        engine::Log::Error("Item '" + name() + "' (" + _itemId +
                           ") has no stack size; it takes no room in a pile");
    }
    return 0.0f;
}

}  // namespace hotel
