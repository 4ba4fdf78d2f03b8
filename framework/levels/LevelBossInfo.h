#pragma once

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Levels {

// Marks whether a level ends with a boss.
class LevelBossInfo : public engine::Component {
public:
    bool _hasBoss = false;

    bool hasBoss() const { return _hasBoss; }
};

}  // namespace OrvexCore::Game::Levels
