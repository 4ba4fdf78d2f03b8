#pragma once

#include <string>

namespace OrvexCore::Game::API {

// Typed reads of an outside remote-configuration provider, by the provider's own keys.
class IRemoteConfigGetter {
public:
    virtual ~IRemoteConfigGetter() = default;

    virtual bool GetConfigValue(const std::string& key, bool defaultValue) = 0;
    virtual int GetConfigValue(const std::string& key, int defaultValue) = 0;
    virtual float GetConfigValue(const std::string& key, float defaultValue) = 0;
    virtual std::string GetConfigValue(const std::string& key, const std::string& defaultValue) = 0;
    // Without it a text default would silently pick the bool form.
    std::string GetConfigValue(const std::string& key, const char* defaultValue) {
        return GetConfigValue(key, std::string(defaultValue));
    }
};

}  // namespace OrvexCore::Game::API
