#pragma once

#include "framework/controllers/CoreBehaviour.h"

namespace OrvexCore::Game::Behaviours {

// An empty component on its own scene object, on which plain controllers run their routines.
class SceneEventProvider : public CoreBehaviour {};

}  // namespace OrvexCore::Game::Behaviours
