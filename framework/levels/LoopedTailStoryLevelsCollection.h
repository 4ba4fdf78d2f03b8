#pragma once

#include "framework/levels/StoryLevelsCollection.h"

namespace OrvexCore::Game::Levels {

// A story of which only some levels are replayed in the loops (tutorial levels, say, are not). The
// loopable list names story levels by their asset identifiers.
class LoopedTailStoryLevelsCollection : public StoryLevelsCollection {
public:
    LevelRefs _levelsRef;
    LevelRefs _loopableLevelsRef;

    const LevelRefs& levelsRef() const override { return _levelsRef; }
    const LevelRefs& GetLoopableLevelsRef() const override { return _loopableLevelsRef; }
};

}  // namespace OrvexCore::Game::Levels
