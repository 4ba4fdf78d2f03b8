#pragma once

#include <string>

#include "framework/levels/StoryLevelsCollection.h"

namespace OrvexCore::Game::Levels {

// A story grouped into named seasons.
class StoryLevelsCollectionWithSeasons : public StoryLevelsCollection {
public:
    virtual LevelRefs GetLevelRefsBySeason(const std::string& season) const = 0;
    virtual std::string GetSeasonForLevelIndex(int levelIndex) const = 0;
};

}  // namespace OrvexCore::Game::Levels
