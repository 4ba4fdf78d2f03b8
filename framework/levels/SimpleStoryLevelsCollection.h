#pragma once

#include "framework/levels/StoryLevelsCollection.h"

namespace OrvexCore::Game::Levels {

// A story whose every level is also replayed in the loops.
class SimpleStoryLevelsCollection : public StoryLevelsCollection {
public:
    LevelRefs _levelsRef;

    const LevelRefs& levelsRef() const override { return _levelsRef; }
    const LevelRefs& GetLoopableLevelsRef() const override { return _levelsRef; }
};

}  // namespace OrvexCore::Game::Levels
