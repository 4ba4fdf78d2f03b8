#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/levels/ILevelStage.h"

namespace OrvexCore::Game::Levels {

// A stage placed in a level by its designer.
class LevelStageMB : public engine::Component, public ILevelStage {
public:
    std::string _id;

    std::string id() const override { return _id; }
};

}  // namespace OrvexCore::Game::Levels
