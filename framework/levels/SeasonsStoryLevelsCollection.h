#pragma once

#include <string>
#include <vector>

#include "framework/levels/StoryLevelsCollectionWithSeasons.h"

namespace OrvexCore::Game::Levels {

// A story told season after season; the story list is the seasons' levels in order, all of them loopable.
class SeasonsStoryLevelsCollection : public StoryLevelsCollectionWithSeasons {
public:
    struct Season {
        std::string name;
        LevelRefs levels;
    };

    void SetSeasons(std::vector<Season> seasons);

    const LevelRefs& levelsRef() const override { return _levelsRef; }
    const LevelRefs& GetLoopableLevelsRef() const override { return _levelsRef; }
    int GetSeasonIndex(int levelIndex) const override;
    int GetLevelIndexInSeason(int levelIndex) const override;
    LevelRefs GetLevelRefsBySeason(const std::string& season) const override;
    std::string GetSeasonForLevelIndex(int levelIndex) const override;

private:
    std::vector<Season> _seasons;
    LevelRefs _levelsRef;
};

}  // namespace OrvexCore::Game::Levels
