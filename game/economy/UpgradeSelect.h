#pragma once

#include <string>

namespace hotel {

// Names the upgrade a component reads its value from.
struct UpgradeSelect {
    std::string Text;
};

}  // namespace hotel
