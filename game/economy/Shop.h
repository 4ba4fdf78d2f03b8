#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class SaveStore;
}

namespace hotel {

class Balance;
class IBuyable;

// Buys at once whatever popups sell: the whole price leaves the balance, then the item is bought.
class Shop : public engine::Behaviour {
public:
    // Set in the scene.
    hotel::Balance* _balance = nullptr;

    hotel::Balance* Balance() const { return _balance; }

    // False, with nothing changed, when the balance does not cover the price.
    bool Buy(IBuyable& item);
    bool CanBuy(const IBuyable& item) const;

    // Whether the place's save record says it is bought; read from the save file on every call.
    static bool IsBought(engine::SaveStore& saves, const std::string& placeId);
    bool IsBought(const std::string& placeId) const;
};

}  // namespace hotel
