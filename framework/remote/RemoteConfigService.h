#pragma once

#include <cstdint>
#include <string>

#include "engine/events/Event.h"

namespace OrvexCore::Game::RemoteConfig {

// Where a completed request of the remote-configuration service got its configuration.
enum class ConfigOrigin { Default, Cached, Remote };

// Attributes sent with every fetch; the framework sends none.
struct UserAttributes {};
struct AppAttributes {};

// The hosted remote-configuration service as the framework sees it: a fetch that completes through a
// notification, then typed reads of the application configuration with defaults.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void FetchConfigs(const UserAttributes& user, const AppAttributes& app) = 0;
    engine::Event<ConfigOrigin>& fetchCompleted() { return _fetchCompleted; }

    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;

protected:
    void CompleteFetch(ConfigOrigin origin) { _fetchCompleted.Invoke(origin); }

private:
    engine::Event<ConfigOrigin> _fetchCompleted;
};

}  // namespace OrvexCore::Game::RemoteConfig
