#pragma once

#include "framework/controllers/CoreBehaviour.h"

namespace OrvexCore::Game::Behaviours {

// Base of the framework's small self-contained components (followers, spinners, arrangers).
class TinyBehaviour : public CoreBehaviour {
protected:
    TinyBehaviour() = default;
};

}  // namespace OrvexCore::Game::Behaviours
