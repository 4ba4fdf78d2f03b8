#pragma once

namespace OrvexCore::Game::Settings {

// How story levels are chosen once every level has been played.
enum class LoopType : int { Repeat = 0, RandomAfterFirst = 1 };

}  // namespace OrvexCore::Game::Settings
