#pragma once

#include "framework/levels/ILoopSelector.h"

namespace OrvexCore::Game::Levels {

// After the story, plays a random loopable level other than the last one after a win, and the same one
// again after a loss.
class RandomLoopAfterFirstLoop : public ILoopSelector {
public:
    static constexpr int kMaxDraws = 10000;

    int GetIndex(LevelManager& manager) override;
};

}  // namespace OrvexCore::Game::Levels
