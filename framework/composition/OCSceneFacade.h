#pragma once

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Composition {

// Marks the root of a scene's context; a game derives its own.
class OCSceneFacade : public engine::Component {
protected:
    OCSceneFacade() = default;
};

}  // namespace OrvexCore::Game::Composition
