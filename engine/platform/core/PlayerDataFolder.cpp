/*
 * Resolves the save folder from the environment on every call, without caching, and makes sure it
 * exists before handing back its path.
 */
#include "engine/platform/core/PlayerDataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/events/Log.h"

namespace engine {

std::string PlayerDataFolder() {
    std::filesystem::path folder;
    // A variable that is set but empty counts as unset, so the search moves on to the next one.
    if (const char* own = std::getenv("HOTEL_DATA_DIR"); own && *own) {
        folder = own;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = std::filesystem::path(xdg) / "hotel";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share" / "hotel";
    } else {
        Log::Error("No folder for the player's data: set HOTEL_DATA_DIR or HOME");
        return {};
    }
    // With an error_code a failure is reported here instead of thrown; a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Cannot create the player's data folder '" + folder.string() + "': " + error.message());
        return {};
    }
    return folder.string();
}

}  // namespace engine
