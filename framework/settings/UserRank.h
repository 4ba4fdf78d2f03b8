#pragma once

#include <cstdint>

namespace OrvexCore::Game::Settings {

// The player's skill as the game complexity tuner grades it.
enum class UserRank : std::int32_t {
    None = 0,
    Newbie = 1,
    Trainee = 2,
    Virtuoso = 3,
    Expert = 4,
    Hacker = 5
};

}  // namespace OrvexCore::Game::Settings
