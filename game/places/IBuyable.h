#pragma once

namespace hotel {

// Anything that can be bought with money: places, the elevator rental, helpers, upgrade shop entries.
class IBuyable {
public:
    virtual ~IBuyable() = default;
    virtual float Price() const = 0;
    virtual void Buy() = 0;
    // False when buying would change nothing (a place already bought), so no money is taken for it.
    virtual bool CanBeBought() const { return true; }
};

}  // namespace hotel
