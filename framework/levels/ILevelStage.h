#pragma once

#include <string>

namespace OrvexCore::Game::Levels {

// A named stage within a level (a checkpoint, a boss room).
class ILevelStage {
public:
    virtual ~ILevelStage() = default;
    virtual std::string id() const = 0;
};

}  // namespace OrvexCore::Game::Levels
