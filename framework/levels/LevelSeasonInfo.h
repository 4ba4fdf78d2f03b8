#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Levels {

// Marks the season a level belongs to.
class LevelSeasonInfo : public engine::Component {
public:
    std::string _season;

    const std::string& season() const { return _season; }
};

}  // namespace OrvexCore::Game::Levels
