/*
 * Declares the link between the service's completion event and the framework's fetch signal. Calls
 * go down through service() to the held service, and completions come back through
 * OnFetchCompleted to _onFetchCompleted. The subscription joins the two from Construct until
 * destruction.
 */
#pragma once

#include "engine/di/Roles.h"
#include "engine/events/Event.h"
#include "framework/controllers/CoreController.h"
#include "framework/remote/Api/IRemoteConfigFetcher.h"
#include "framework/remote/RemoteConfigService.h"

namespace OrvexCore::Game::RemoteConfig {

// The framework's fetcher over the remote-configuration service: fetches when initialised and reports
// each completed fetch with its origin.
class RemoteConfigServiceFetcher : public Controllers::CoreController,
                                   public Api::IRemoteConfigFetcher,
                                   public engine::IInitializable {
public:
    RemoteConfigServiceFetcher() = default;
    // The service is held by address and not owned; once subscribed to, it must outlive this
    // object, whose destructor still uses it.
    explicit RemoteConfigServiceFetcher(RemoteConfigService& service) : _service(&service) {}
    ~RemoteConfigServiceFetcher() override;
    // A copied object would hold the same token while the registered handler still pointed at the
    // original.
    RemoteConfigServiceFetcher(const RemoteConfigServiceFetcher&) = delete;
    RemoteConfigServiceFetcher& operator=(const RemoteConfigServiceFetcher&) = delete;

    void Inject(engine::Injector& injector) override;
    void Construct() override;
    void Initialize() override;

    Api::RemoteConfigFetcherSignal& onFetchCompleted() override { return _onFetchCompleted; }
    void Fetch() override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    int GetInt(const std::string& key, int defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;

private:
    void OnFetchCompleted(ConfigOrigin origin);

    // Throws std::logic_error while no service is set, which spares the callers a null check.
    RemoteConfigService& service() const;

    RemoteConfigService* _service = nullptr;
    // Set once Construct has subscribed; Construct and the destructor both test it.
    engine::EventToken _subscription;
    Api::RemoteConfigFetcherSignal _onFetchCompleted;
    UserAttributes _userAttributes;
    AppAttributes _appAttributes;
};

}  // namespace OrvexCore::Game::RemoteConfig
