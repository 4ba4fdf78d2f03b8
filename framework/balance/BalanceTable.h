#pragma once

#include <ostream>

#include "framework/balance/UpgradesGroupDataConfig.h"

namespace OrvexCore::Game::Balance {

// Prints, for a designer, what each upgrade property of a group costs and gives level by level, with
// the milestones inside each level and the total spent to reach it.
class BalanceTable {
public:
    static void Print(const UpgradesGroupDataConfig& group, int levels, std::ostream& out);
};

}  // namespace OrvexCore::Game::Balance
