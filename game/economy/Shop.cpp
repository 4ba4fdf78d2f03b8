/*
 * Sells items against a balance and looks up in the save records whether a place is bought.
 */
#include "game/economy/Shop.h"

#include <cmath>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "game/economy/Balance.h"
#include "game/places/IBuyable.h"
#include "game/places/Place.h"

namespace hotel {

bool Shop::Buy(IBuyable& item) {
    // This check also guarantees a balance, which the payment below dereferences.
    if (!CanBuy(item)) return false;
    const float price = item.Price();
    // A negative price skips the payment, but the item is still bought.
    if (price >= 0.0f) _balance->Spend(price);
    item.Buy();
    return true;
}

bool Shop::CanBuy(const IBuyable& item) const {
    // Asked first, so an unavailable item logs no balance error.
    if (!item.CanBeBought()) return false;
    if (!_balance) {
        engine::Log::Error("Shop '" + name() + "' has no balance to pay with");
        return false;
    }
    return _balance->CanBuy(item);
}

bool Shop::IsBought(engine::SaveStore& saves, const std::string& placeId) {
    return Place::GetSave(saves, placeId).Bought;
}

bool Shop::IsBought(const std::string& placeId) const {
    return IsBought(engine().saves(), placeId);
}

}  // namespace hotel
