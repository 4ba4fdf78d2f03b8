#pragma once

#include <cstdint>
#include <string>

#include "framework/remote/Api/RemoteConfigFetcherSignal.h"

namespace OrvexCore::Game::RemoteConfig::Api {

// Fetches remote values and reads them by key, each with a default for a key that has no value.
class IRemoteConfigFetcher {
public:
    virtual ~IRemoteConfigFetcher() = default;

    virtual RemoteConfigFetcherSignal& onFetchCompleted() = 0;
    virtual void Fetch() = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace OrvexCore::Game::RemoteConfig::Api
