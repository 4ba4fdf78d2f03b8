/*
 * Keeps the seasons beside a flat story list and converts between the two. SetSeasons replaces
 * both together, so indices into the flat list match the running sum of season sizes that the
 * lookups use.
 */
#include "framework/levels/SeasonsStoryLevelsCollection.h"

namespace OrvexCore::Game::Levels {

void SeasonsStoryLevelsCollection::SetSeasons(std::vector<Season> seasons) {
    _seasons = std::move(seasons);
    _levelsRef.clear();
    for (const Season& season : _seasons)
        _levelsRef.insert(_levelsRef.end(), season.levels.begin(), season.levels.end());
}

// Each season covers the range from start up to, but not including, start + size. With sizes 5 and
// 4, index 6 misses 0 to 4 and falls in 5 to 8, giving 1. An empty season matches nothing.
int SeasonsStoryLevelsCollection::GetSeasonIndex(int levelIndex) const {
    int start = 0;
    for (size_t i = 0; i < _seasons.size(); ++i) {
        const int size = static_cast<int>(_seasons[i].levels.size());
        if (levelIndex >= start && levelIndex < start + size) return static_cast<int>(i);
        start += size;
    }
    return -1;
}

int SeasonsStoryLevelsCollection::GetLevelIndexInSeason(int levelIndex) const {
    int start = 0;
    for (const Season& season : _seasons) {
        const int size = static_cast<int>(season.levels.size());
        if (levelIndex >= start && levelIndex < start + size) return levelIndex - start;
        start += size;
    }
    return -1;
}

// An unknown name gives an empty list, and of two seasons with the same name the first is
// returned.
LevelRefs SeasonsStoryLevelsCollection::GetLevelRefsBySeason(const std::string& season) const {
    for (const Season& s : _seasons)
        if (s.name == season) return s.levels;
    return {};
}

std::string SeasonsStoryLevelsCollection::GetSeasonForLevelIndex(int levelIndex) const {
    const int index = GetSeasonIndex(levelIndex);
    return index < 0 ? std::string() : _seasons[static_cast<size_t>(index)].name;
}

}  // namespace OrvexCore::Game::Levels
