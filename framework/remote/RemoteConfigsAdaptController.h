#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/scene/TypeName.h"
#include "framework/controllers/CoreController.h"
#include "framework/remote/IRemoteConfigGetter.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::RemoteConfig {

// Reads remote values by the framework's game keys, translated into the provider's keys by the table
// of the settings' remote-configs section (the framework settings' own unless another is given). A game
// key without a pair is read under its own name.
class RemoteConfigsAdaptController : public Controllers::CoreController {
public:
    using Settings = Game::Settings::GameCoreSettings::RemoteConfigs;
    using Config = Settings::Config;

    RemoteConfigsAdaptController() = default;
    RemoteConfigsAdaptController(API::IRemoteConfigGetter& remoteConfigGetter, const Settings& settings)
        : _remoteConfigGetter(&remoteConfigGetter), _settings(&settings) {}

    void Inject(engine::Injector& injector) override;

    bool GetConfigValue(const std::string& gameKey, bool defaultValue);
    int GetConfigValue(const std::string& gameKey, int defaultValue);
    float GetConfigValue(const std::string& gameKey, float defaultValue);
    std::string GetConfigValue(const std::string& gameKey, const std::string& defaultValue);
    std::string GetConfigValue(const std::string& gameKey, const char* defaultValue) {
        return GetConfigValue(gameKey, std::string(defaultValue));
    }

    // For callers generic over the value type; only bool, int, float and string are read, any other
    // type fails.
    template <class T>
    T GetConfigValue(const std::string& gameKey, const T& defaultValue) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>) {
            return GetConfigValue(gameKey, defaultValue);
        } else {
            throw std::invalid_argument("Type " + engine::DemangledTypeName(typeid(T)) + " is not supported");
        }
    }

    // The first pair for the game key, or none.
    const Config* GetConfigByGameKey(const std::string& gameKey) const;
    std::string ConvertGameKeyToServiceKey(const std::string& gameKey) const;

    const Settings& settings() const;

private:
    API::IRemoteConfigGetter& getter() const;

    API::IRemoteConfigGetter* _remoteConfigGetter = nullptr;
    const Settings* _settings = nullptr;
};

}  // namespace OrvexCore::Game::RemoteConfig
