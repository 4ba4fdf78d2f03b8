#pragma once

#include "framework/remote/Values/RemoteConfigValue.h"

namespace OrvexCore::Game::RemoteConfig::Values::Primitives {

// A remote value of type float; a subclass names its remote key.
class FloatValueRC : public RemoteConfigValue<float> {
public:
    using RemoteConfigValue::RemoteConfigValue;

    float defaultValue() const override { return 0.0f; }

protected:
    float GetValue() override { return remoteConfigFetcher().GetFloat(remoteKey(), defaultValue()); }
};

}  // namespace OrvexCore::Game::RemoteConfig::Values::Primitives
