#pragma once

#include <cstdint>

namespace OrvexCore::Game::Settings {

// When the level-end interstitial is tried: as the player moves on, or before the end window shows.
enum class InterstitialLevelEndAppearance : std::int32_t { AtLevelSwitch = 0, BeforeEndScreen = 1 };

}  // namespace OrvexCore::Game::Settings
