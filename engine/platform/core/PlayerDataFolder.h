#pragma once

#include <string>

namespace engine {

// Where the player's saves and logs live: $HOTEL_DATA_DIR, else $XDG_DATA_HOME/hotel, else
// ~/.local/share/hotel; created when missing. Empty (with a logged error) when none can be made.
std::string PlayerDataFolder();

}  // namespace engine
