#pragma once

#include "framework/remote/Api/RemoteConfigOrigin.h"
#include "framework/signals/ASignal.h"

namespace OrvexCore::Game::RemoteConfig::Api {

// Dispatched when a fetch of remote values has completed, with where the values came from.
class RemoteConfigFetcherSignal : public OrvexSignals::ASignal<RemoteConfigOrigin> {};

}  // namespace OrvexCore::Game::RemoteConfig::Api
