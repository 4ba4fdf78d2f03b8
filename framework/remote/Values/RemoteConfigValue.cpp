/*
 * Holds the non-template helpers of the remote value template: one fills its fetcher pointer from
 * the injector, the other throws, naming the key.
 */
#include "framework/remote/Values/RemoteConfigValue.h"

#include <stdexcept>

#include "engine/di/Injector.h"

namespace OrvexCore::Game::RemoteConfig::Values {

void InjectRemoteConfigFetcher(engine::Injector& injector, Api::IRemoteConfigFetcher*& fetcher) {
    injector.Get(fetcher);
}

void FailWithoutFetcher(const std::string& remoteKey) {
    throw std::logic_error("Remote config value " + remoteKey + " has no fetcher: inject it or pass it.");
}

}  // namespace OrvexCore::Game::RemoteConfig::Values
