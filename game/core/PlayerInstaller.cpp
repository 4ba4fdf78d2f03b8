/*
 * Registers the player object with the container, or logs an error and leaves the container
 * untouched when the pointer is null.
 */
#include "game/core/PlayerInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "game/characters/Player.h"

namespace hotel {

void PlayerInstaller::InstallBindings(engine::Container& container) {
    if (!_player) {
        engine::Log::Error("PlayerInstaller: _player is not set; nothing is bound");
        return;
    }
    container.BindInstance(*_player);
}

}  // namespace hotel
