#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetReference.h"

namespace OrvexCore::Game::Levels {

using LevelRef = std::shared_ptr<const engine::AssetReference>;
using LevelRefs = std::vector<LevelRef>;

// A designer's list of levels, each named by a reference into the asset store.
class LevelsCollection {
public:
    virtual ~LevelsCollection() = default;
    virtual const LevelRefs& levelsRef() const = 0;
};

}  // namespace OrvexCore::Game::Levels
