#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/levels/StoryLevelsCollection.h"

namespace OrvexCore::Game::Levels {

// Reads a story collection asset:
//   {"type": "SimpleStoryLevelsCollection", "levels": ["Levels/Meadow", ...]}
//   {"type": "LoopedTailStoryLevelsCollection", "levels": [...], "loopableLevels": [...]}
//   {"type": "SeasonsStoryLevelsCollection", "seasons": [{"season": "Spring", "levels": [...]}, ...]}
// A level is a runtime key, or {"key": ..., "guid": ...}. What cannot be read is logged, naming the asset;
// an unusable asset gives none.
class LevelsCollectionReader {
public:
    static std::shared_ptr<StoryLevelsCollection> Read(const nlohmann::json& asset, const std::string& name);
};

}  // namespace OrvexCore::Game::Levels
