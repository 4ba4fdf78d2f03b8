#pragma once

namespace OrvexCore::Game::RemoteConfig::Api {

// Where the current remote values come from.
enum class RemoteConfigOrigin : int { Default = 0, Cached = 1, Remote = 2 };

const char* ToString(RemoteConfigOrigin origin);

}  // namespace OrvexCore::Game::RemoteConfig::Api
