#pragma once

#include "framework/remote/Api/RemoteConfigOrigin.h"

namespace OrvexCore::Game::RemoteConfig::Api {

template <class T = void>
class IRemoteConfigValue;

// A value bound to one remote key that can ask for a fresh fetch.
template <>
class IRemoteConfigValue<void> {
public:
    virtual ~IRemoteConfigValue() = default;
    virtual void Fetch() = 0;
};

template <class T>
class IRemoteConfigValue : public IRemoteConfigValue<> {
public:
    virtual const T& value() const = 0;
    virtual RemoteConfigOrigin origin() const = 0;
};

}  // namespace OrvexCore::Game::RemoteConfig::Api
