#pragma once

#include <vector>

#include "framework/ads/InPlaySpot.h"

namespace OrvexCore::Game::Ads {

// The host's in-play placements, given the spots of each level.
class IAdsInPlayRunner {
public:
    virtual ~IAdsInPlayRunner() = default;
    virtual void Initialize() = 0;
    virtual void Run(const std::vector<InPlaySpot*>& spots) = 0;
};

}  // namespace OrvexCore::Game::Ads
