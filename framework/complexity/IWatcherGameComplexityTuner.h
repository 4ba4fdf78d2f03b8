#pragma once

#include <utility>

namespace OrvexCore::Game::Complexity {

// Implemented by the game: how well the level just played went, as (points scored, points possible).
class IWatcherGameComplexityTuner {
public:
    virtual ~IWatcherGameComplexityTuner() = default;
    virtual std::pair<float, float> GetPoints() = 0;
};

}  // namespace OrvexCore::Game::Complexity
