/*
 * Turns a configuration origin into fixed text, returned as string literals that the caller must
 * not free.
 */
#include "framework/remote/Api/RemoteConfigOrigin.h"

namespace OrvexCore::Game::RemoteConfig::Api {

const char* ToString(RemoteConfigOrigin origin) {
    switch (origin) {
        case RemoteConfigOrigin::Default:
            return "Default";
        case RemoteConfigOrigin::Cached:
            return "Cached";
        case RemoteConfigOrigin::Remote:
            return "Remote";
    }
    // Reached when a number outside 0 to 2 was cast to the enum.
    return "?";
}

}  // namespace OrvexCore::Game::RemoteConfig::Api
