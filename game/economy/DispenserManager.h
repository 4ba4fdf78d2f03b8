#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace hotel {

class Dispenser;
class Item;

// Tells hired helpers where each item kind is handed out.
class DispenserManager : public engine::Behaviour {
public:
    // Set in the scene.
    std::vector<Dispenser*> _dispensers;

    // The first dispenser whose place id is the item's maker id; null when the item is null or nothing
    // makes it.
    Dispenser* GetItemDispenser(const Item* item) const;
};

}  // namespace hotel
