#pragma once

namespace OrvexCore::Game::Levels {

class LevelManager;

// Picks the index of the level to play: in the story list during the first pass, in the loopable list
// after it.
class ILoopSelector {
public:
    virtual ~ILoopSelector() = default;
    virtual int GetIndex(LevelManager& manager) = 0;
};

}  // namespace OrvexCore::Game::Levels
