#pragma once

#include "engine/scene/Behaviour.h"

namespace OrvexCore::Game::Ads {

// A place in a level where the host's in-play placement may appear.
class InPlaySpot : public engine::Behaviour {};

}  // namespace OrvexCore::Game::Ads
