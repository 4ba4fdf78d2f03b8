#pragma once

#include "game/economy/Dispenser.h"

namespace hotel {

// A supply that never runs out: towels, water, cleaning tools.
class Storage : public Dispenser {
public:
    bool Takeable() override { return true; }

protected:
    hotel::Item* Take() override;
};

}  // namespace hotel
