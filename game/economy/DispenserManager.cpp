/*
 * Finds an item's dispenser by scanning the scene's list in order, skipping empty entries and
 * comparing ids.
 */
#include "game/economy/DispenserManager.h"

#include "game/characters/Item.h"
#include "game/economy/Dispenser.h"

namespace hotel {

Dispenser* DispenserManager::GetItemDispenser(const Item* item) const {
    if (!item) return nullptr;
    for (Dispenser* dispenser : _dispensers)
        if (dispenser && dispenser->Id() == item->ItemMakerId()) return dispenser;
    return nullptr;
}

}  // namespace hotel
