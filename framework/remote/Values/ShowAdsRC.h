#pragma once

#include "framework/remote/Values/Primitives/BoolValueRC.h"

namespace OrvexCore::Game::RemoteConfig::Values {

// Whether the remote configuration lets ads run.
class ShowAdsRC : public Primitives::BoolValueRC {
public:
    using BoolValueRC::BoolValueRC;

    std::string remoteKey() const override { return "showAds"; }
};

}  // namespace OrvexCore::Game::RemoteConfig::Values
