#pragma once

#include "engine/scene/Component.h"

namespace OrvexCore::Game::Views::UI {

// Marks the screen rectangle new windows are placed under.
class WindowContainer : public engine::Component {};

}  // namespace OrvexCore::Game::Views::UI
