#pragma once

#include <string>

#include "game/economy/UpgradeProperty.h"
#include "game/economy/UpgradeSelect.h"

namespace hotel {

// A designer-authored upgrade: its name, identifier, value formula and highest level.
class Upgrade {
public:
    std::string Name;
    hotel::UpgradeSelect UpgradeSelect;
    UpgradeProperty Property;
    int MaxLevel = 0;

    const std::string& Id() const { return UpgradeSelect.Text; }
    // The value at `level`, clamped to 0..MaxLevel first.
    float GetValue(int level) const;
};

}  // namespace hotel
