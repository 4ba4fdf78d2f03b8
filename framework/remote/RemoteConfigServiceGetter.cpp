/*
 * Forwards each overload to the service's getter of the matching type, leaving key lookup and the
 * fallback to the default to the service.
 */
#include "framework/remote/RemoteConfigServiceGetter.h"

namespace OrvexCore::Game::RemoteConfig {

bool RemoteConfigServiceGetter::GetConfigValue(const std::string& key, bool defaultValue) {
    return _service.GetBool(key, defaultValue);
}

// The default's type picks the overload: a default of 1 lands here, 1.0f in the float form.
int RemoteConfigServiceGetter::GetConfigValue(const std::string& key, int defaultValue) {
    return _service.GetInt(key, defaultValue);
}

float RemoteConfigServiceGetter::GetConfigValue(const std::string& key, float defaultValue) {
    return _service.GetFloat(key, defaultValue);
}

std::string RemoteConfigServiceGetter::GetConfigValue(const std::string& key,
                                                      const std::string& defaultValue) {
    return _service.GetString(key, defaultValue);
}

}  // namespace OrvexCore::Game::RemoteConfig
