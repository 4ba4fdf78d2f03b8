#include "framework/remote/RemoteConfigServiceFetcher.h"

namespace OrvexCore::Game::RemoteConfig {

RemoteConfigServiceFetcher::~RemoteConfigServiceFetcher() {
    if (_subscription) _service.fetchCompleted().Remove(_subscription);
}

void RemoteConfigServiceFetcher::Construct() {
    if (_subscription) return;
    _subscription = _service.fetchCompleted().Add([this](ConfigOrigin origin) { OnFetchCompleted(origin); });
}

void RemoteConfigServiceFetcher::Initialize() {
    Fetch();
}

void RemoteConfigServiceFetcher::Fetch() {
    _service.FetchConfigs(_userAttributes, _appAttributes);
}

void RemoteConfigServiceFetcher::OnFetchCompleted(ConfigOrigin origin) {
    Api::RemoteConfigOrigin reported = Api::RemoteConfigOrigin::Default;
    if (origin == ConfigOrigin::Remote) reported = Api::RemoteConfigOrigin::Remote;
    if (origin == ConfigOrigin::Cached) reported = Api::RemoteConfigOrigin::Cached;
    _onFetchCompleted.Dispatch(reported);
}

bool RemoteConfigServiceFetcher::GetBool(const std::string& key, bool defaultValue) {
    return _service.GetBool(key, defaultValue);
}

float RemoteConfigServiceFetcher::GetFloat(const std::string& key, float defaultValue) {
    return _service.GetFloat(key, defaultValue);
}

int RemoteConfigServiceFetcher::GetInt(const std::string& key, int defaultValue) {
    return _service.GetInt(key, defaultValue);
}

std::int64_t RemoteConfigServiceFetcher::GetLong(const std::string& key, std::int64_t defaultValue) {
    return _service.GetLong(key, defaultValue);
}

std::string RemoteConfigServiceFetcher::GetString(const std::string& key, const std::string& defaultValue) {
    return _service.GetString(key, defaultValue);
}

}  // namespace OrvexCore::Game::RemoteConfig
