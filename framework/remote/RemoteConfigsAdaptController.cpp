/*
 * Translates a game key into the provider's key and reads the value from the provider with the
 * caller's default. Each typed read goes through getter(), which throws when no provider is set,
 * and ConvertGameKeyToServiceKey, which searches the settings table. No translation is cached, so
 * the table is searched again for every read.
 */
#include "framework/remote/RemoteConfigsAdaptController.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"

namespace OrvexCore::Game::RemoteConfig {

void RemoteConfigsAdaptController::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(_remoteConfigGetter);
}

const RemoteConfigsAdaptController::Settings& RemoteConfigsAdaptController::settings() const {
    // Resolved on each call, so a default-constructed controller does not ask for the framework
    // settings before its first lookup.
    return _settings ? *_settings : Game::Settings::GameCoreSettings::def().remoteConfigs;
}

API::IRemoteConfigGetter& RemoteConfigsAdaptController::getter() const {
    if (!_remoteConfigGetter)
        throw std::logic_error("RemoteConfigsAdaptController has no remote config getter.");
    return *_remoteConfigGetter;
}

bool RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, bool defaultValue) {
    return getter().GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

int RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, int defaultValue) {
    return getter().GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

float RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, float defaultValue) {
    return getter().GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

std::string RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey,
                                                         const std::string& defaultValue) {
    return getter().GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

const RemoteConfigsAdaptController::Config* RemoteConfigsAdaptController::GetConfigByGameKey(
    const std::string& gameKey) const {
    for (const Config& config : settings().configs) {
        // The pointer refers into the settings' own table, so it is good only while that table
        // stays unchanged.
        if (config.gameKey == gameKey) return &config;
    }
    return nullptr;
}

std::string RemoteConfigsAdaptController::ConvertGameKeyToServiceKey(const std::string& gameKey) const {
    // With a pair of "ads" and "showAds", the key "ads" becomes "showAds"; without one, an error
    // is logged and the read goes on with "ads".
    if (const Config* config = GetConfigByGameKey(gameKey)) return config->serviceKey;
    engine::Log::Error("Hasn't found key pair with gameKey " + gameKey + ".");
    return gameKey;
}

}  // namespace OrvexCore::Game::RemoteConfig
