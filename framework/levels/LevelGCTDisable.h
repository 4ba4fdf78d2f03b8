#pragma once

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Levels {

// Marks a level that the game complexity tuner leaves alone.
class LevelGCTDisable : public engine::Component {};

}  // namespace OrvexCore::Game::Levels
