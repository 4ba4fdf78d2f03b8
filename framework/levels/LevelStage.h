#pragma once

#include <string>
#include <utility>

#include "framework/levels/ILevelStage.h"

namespace OrvexCore::Game::Levels {

// A stage by its id alone; the level keeps its current stage this way.
class LevelStage : public ILevelStage {
public:
    explicit LevelStage(std::string id) : _id(std::move(id)) {}
    std::string id() const override { return _id; }

private:
    std::string _id;
};

}  // namespace OrvexCore::Game::Levels
