#pragma once

#include "framework/remote/Values/RemoteConfigValue.h"

namespace OrvexCore::Game::RemoteConfig::Values::Primitives {

// A remote value of type int; a subclass names its remote key.
class IntValueRC : public RemoteConfigValue<int> {
public:
    using RemoteConfigValue::RemoteConfigValue;

    int defaultValue() const override { return 0; }

protected:
    int GetValue() override { return remoteConfigFetcher().GetInt(remoteKey(), defaultValue()); }
};

}  // namespace OrvexCore::Game::RemoteConfig::Values::Primitives
