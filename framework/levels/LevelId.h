#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Levels {

// Marks the asset identifier of a level, as its designer set it.
class LevelId : public engine::Component {
public:
    std::string _guid;

    const std::string& guid() const { return _guid; }
};

}  // namespace OrvexCore::Game::Levels
