#include "framework/remote/RemoteConfigsAdaptController.h"

#include "engine/events/Log.h"

namespace OrvexCore::Game::RemoteConfig {

bool RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, bool defaultValue) {
    return _remoteConfigGetter.GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

int RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, int defaultValue) {
    return _remoteConfigGetter.GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

float RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, float defaultValue) {
    return _remoteConfigGetter.GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

std::string RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey,
                                                         const std::string& defaultValue) {
    return _remoteConfigGetter.GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

const RemoteConfigsAdaptController::Config* RemoteConfigsAdaptController::GetConfigByGameKey(
    const std::string& gameKey) const {
    for (const Config& config : _settings.configs) {
        if (config.gameKey == gameKey) return &config;
    }
    return nullptr;
}

std::string RemoteConfigsAdaptController::ConvertGameKeyToServiceKey(const std::string& gameKey) const {
    if (const Config* config = GetConfigByGameKey(gameKey)) return config->serviceKey;
    engine::Log::Error("Hasn't found key pair with gameKey " + gameKey + ".");
    return gameKey;
}

}  // namespace OrvexCore::Game::RemoteConfig
