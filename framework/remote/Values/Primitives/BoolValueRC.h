#pragma once

#include "framework/remote/Values/RemoteConfigValue.h"

namespace OrvexCore::Game::RemoteConfig::Values::Primitives {

// A remote value of type bool; a subclass names its remote key.
class BoolValueRC : public RemoteConfigValue<bool> {
public:
    using RemoteConfigValue::RemoteConfigValue;

    bool defaultValue() const override { return false; }

protected:
    bool GetValue() override { return remoteConfigFetcher().GetBool(remoteKey(), defaultValue()); }
};

}  // namespace OrvexCore::Game::RemoteConfig::Values::Primitives
