#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Levels {

// The colour theme a level asks for, by the theme's name.
class LevelTheme : public engine::Component {
public:
    std::string theme;
};

}  // namespace OrvexCore::Game::Levels
