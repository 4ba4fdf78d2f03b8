#pragma once

#include <cstdint>

#include "framework/remote/Values/RemoteConfigValue.h"

namespace OrvexCore::Game::RemoteConfig::Values::Primitives {

// A remote value of type std::int64_t; a subclass names its remote key.
class LongValueRC : public RemoteConfigValue<std::int64_t> {
public:
    using RemoteConfigValue::RemoteConfigValue;

    std::int64_t defaultValue() const override { return 0; }

protected:
    std::int64_t GetValue() override { return remoteConfigFetcher().GetLong(remoteKey(), defaultValue()); }
};

}  // namespace OrvexCore::Game::RemoteConfig::Values::Primitives
