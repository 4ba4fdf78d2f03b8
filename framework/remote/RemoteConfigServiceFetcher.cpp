/*
 * Passes fetches and typed reads to a configuration service and announces its completed fetches
 * again through the framework's own signal. The constructor or Inject supplies the service,
 * Construct subscribes to it and Initialize starts the first fetch. Construct has to run before
 * Initialize, since a service that completes inside FetchConfigs would otherwise raise its event
 * before this object listens.
 */
#include "framework/remote/RemoteConfigServiceFetcher.h"

#include <stdexcept>

#include "engine/di/Injector.h"

namespace OrvexCore::Game::RemoteConfig {

RemoteConfigServiceFetcher::~RemoteConfigServiceFetcher() {
    // The handler captures this, so it must be gone before the object is. A set token means that
    // Construct found a service.
    if (_subscription) _service->fetchCompleted().Remove(_subscription);
}

void RemoteConfigServiceFetcher::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.Get(_service);
}

void RemoteConfigServiceFetcher::Construct() {
    // A second subscription would announce each completed fetch twice.
    if (_subscription) return;
    _subscription = service().fetchCompleted().Add([this](ConfigOrigin origin) { OnFetchCompleted(origin); });
}

RemoteConfigService& RemoteConfigServiceFetcher::service() const {
    if (!_service) throw std::logic_error("RemoteConfigServiceFetcher has no remote-configuration service.");
    return *_service;
}

void RemoteConfigServiceFetcher::Initialize() {
    Fetch();
}

void RemoteConfigServiceFetcher::Fetch() {
    service().FetchConfigs(_userAttributes, _appAttributes);
}

void RemoteConfigServiceFetcher::OnFetchCompleted(ConfigOrigin origin) {
    // The two enums are separate types and are matched by name; an origin that is neither Remote
    // nor Cached counts as Default.
    Api::RemoteConfigOrigin reported = Api::RemoteConfigOrigin::Default;
    if (origin == ConfigOrigin::Remote) reported = Api::RemoteConfigOrigin::Remote;
    if (origin == ConfigOrigin::Cached) reported = Api::RemoteConfigOrigin::Cached;
    _onFetchCompleted.Dispatch(reported);
}

bool RemoteConfigServiceFetcher::GetBool(const std::string& key, bool defaultValue) {
    return service().GetBool(key, defaultValue);
}

float RemoteConfigServiceFetcher::GetFloat(const std::string& key, float defaultValue) {
    return service().GetFloat(key, defaultValue);
}

int RemoteConfigServiceFetcher::GetInt(const std::string& key, int defaultValue) {
    return service().GetInt(key, defaultValue);
}

std::int64_t RemoteConfigServiceFetcher::GetLong(const std::string& key, std::int64_t defaultValue) {
    return service().GetLong(key, defaultValue);
}

std::string RemoteConfigServiceFetcher::GetString(const std::string& key, const std::string& defaultValue) {
    return service().GetString(key, defaultValue);
}

}  // namespace OrvexCore::Game::RemoteConfig
