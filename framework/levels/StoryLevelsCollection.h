#pragma once

#include "framework/levels/LevelsCollection.h"

namespace OrvexCore::Game::Levels {

// The story: levels in play order, and the part of them that is replayed once the story is over.
class StoryLevelsCollection : public LevelsCollection {
public:
    virtual const LevelRefs& GetLoopableLevelsRef() const = 0;
    // Collections with seasons answer these; the others fail (std::logic_error).
    virtual int GetSeasonIndex(int levelIndex) const;
    virtual int GetLevelIndexInSeason(int levelIndex) const;
};

}  // namespace OrvexCore::Game::Levels
