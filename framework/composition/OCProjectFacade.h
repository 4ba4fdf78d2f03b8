#pragma once

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Composition {

// Marks the root of the project's context.
class OCProjectFacade : public engine::Component {};

}  // namespace OrvexCore::Game::Composition
