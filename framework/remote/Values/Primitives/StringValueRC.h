#pragma once

#include <string>

#include "framework/remote/Values/RemoteConfigValue.h"

namespace OrvexCore::Game::RemoteConfig::Values::Primitives {

// A remote value of type std::string; a subclass names its remote key.
class StringValueRC : public RemoteConfigValue<std::string> {
public:
    using RemoteConfigValue::RemoteConfigValue;

    std::string defaultValue() const override { return {}; }

protected:
    std::string GetValue() override { return remoteConfigFetcher().GetString(remoteKey(), defaultValue()); }
};

}  // namespace OrvexCore::Game::RemoteConfig::Values::Primitives
