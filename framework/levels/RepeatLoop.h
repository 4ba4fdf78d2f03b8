#pragma once

#include "framework/levels/ILoopSelector.h"

namespace OrvexCore::Game::Levels {

// Replays the loopable levels in order.
class RepeatLoop : public ILoopSelector {
public:
    int GetIndex(LevelManager& manager) override;
};

}  // namespace OrvexCore::Game::Levels
