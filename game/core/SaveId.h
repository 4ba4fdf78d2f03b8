#pragma once

#include <string_view>

namespace hotel {

// Fixed save keys of the game's progress.
struct SaveId {
    static constexpr std::string_view IsTutorialPassed = "TutorialPassed";
    static constexpr std::string_view Balance = "BalanceAmountSaveId";
};

}  // namespace hotel
