#pragma once

#include "framework/remote/IRemoteConfigGetter.h"
#include "framework/remote/RemoteConfigService.h"

namespace OrvexCore::Game::RemoteConfig {

// The application's provider of typed remote values for the adapter, read from the same
// remote-configuration service the fetcher fetches.
class RemoteConfigServiceGetter : public API::IRemoteConfigGetter {
public:
    explicit RemoteConfigServiceGetter(RemoteConfigService& service) : _service(service) {}

    using API::IRemoteConfigGetter::GetConfigValue;
    bool GetConfigValue(const std::string& key, bool defaultValue) override;
    int GetConfigValue(const std::string& key, int defaultValue) override;
    float GetConfigValue(const std::string& key, float defaultValue) override;
    std::string GetConfigValue(const std::string& key, const std::string& defaultValue) override;

private:
    RemoteConfigService& _service;
};

}  // namespace OrvexCore::Game::RemoteConfig
