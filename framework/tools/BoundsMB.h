#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "framework/controllers/CoreBehaviour.h"

namespace OrvexCore::Tools {

// The box a child declares for the bounds-based arrangers, in its own local space.
class BoundsMB : public Game::Behaviours::CoreBehaviour {
public:
    engine::Bounds bounds() const { return {center, size}; }

    engine::Vector3 center;
    engine::Vector3 size = engine::Vector3::one();
};

}  // namespace OrvexCore::Tools
