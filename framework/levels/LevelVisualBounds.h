#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace OrvexCore::Game::Levels {

// The size of the space a level's content occupies, for camera fitting.
class LevelVisualBounds : public engine::Component {
public:
    engine::Vector3 _size;

    engine::Vector3 size() const { return _size; }
};

}  // namespace OrvexCore::Game::Levels
