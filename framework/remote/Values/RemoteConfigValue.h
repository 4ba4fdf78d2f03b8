#pragma once

#include <string>
#include <utility>

#include "framework/controllers/CoreController.h"
#include "framework/remote/Api/IRemoteConfigFetcher.h"
#include "framework/remote/Api/IRemoteConfigValue.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::RemoteConfig::Values {

// Kept out of the template so that the container's headers stay out of every value's header.
void InjectRemoteConfigFetcher(engine::Injector& injector, Api::IRemoteConfigFetcher*& fetcher);
[[noreturn]] void FailWithoutFetcher(const std::string& remoteKey);

// A typed value bound to one remote key; it takes the fetched value after every completed fetch and
// announces it. Until the first fetch completes it holds the type's empty value. The fetcher is injected,
// or given when the value is made.
template <class T>
class RemoteConfigValue : public Controllers::CoreController, public Api::IRemoteConfigValue<T> {
public:
    RemoteConfigValue() = default;
    explicit RemoteConfigValue(Api::IRemoteConfigFetcher& remoteConfigFetcher)
        : _remoteConfigFetcher(&remoteConfigFetcher) {}
    ~RemoteConfigValue() override {
        if (_subscription && _subscription->IsAddedToSignal()) _subscription->Off();
    }
    RemoteConfigValue(const RemoteConfigValue&) = delete;
    RemoteConfigValue& operator=(const RemoteConfigValue&) = delete;

    const T& value() const override { return _value; }
    Api::RemoteConfigOrigin origin() const override { return _origin; }
    void Fetch() override { remoteConfigFetcher().Fetch(); }
    void Inject(engine::Injector& injector) override {
        CoreController::Inject(injector);
        InjectRemoteConfigFetcher(injector, _remoteConfigFetcher);
    }
    void Construct() override {
        if (_subscription) return;
        _subscription = remoteConfigFetcher().onFetchCompleted().On(
            [this](const Api::RemoteConfigOrigin& origin) { OnFetchCompleted(origin); });
    }

    OrvexSignals::TheSignal<>& onUpdated() { return _onUpdated; }

    virtual T defaultValue() const = 0;
    virtual std::string remoteKey() const = 0;

protected:
    virtual T GetValue() = 0;
    Api::IRemoteConfigFetcher& remoteConfigFetcher() {
        if (!_remoteConfigFetcher) FailWithoutFetcher(remoteKey());
        return *_remoteConfigFetcher;
    }

private:
    void OnFetchCompleted(Api::RemoteConfigOrigin origin) {
        _origin = origin;
        _value = GetValue();
        _onUpdated.Dispatch();
    }

    Api::IRemoteConfigFetcher* _remoteConfigFetcher = nullptr;
    typename Api::RemoteConfigFetcherSignal::CallbackPtr _subscription;
    OrvexSignals::TheSignal<> _onUpdated;
    T _value{};
    Api::RemoteConfigOrigin _origin = Api::RemoteConfigOrigin::Default;
};

}  // namespace OrvexCore::Game::RemoteConfig::Values
