/*
 * Carries a pointer to the player, which may be set after construction but must be in place before
 * InstallBindings runs.
 */
#pragma once

#include "engine/di/InstallerComponent.h"

namespace hotel {

class Player;

// Binds the worker.
class PlayerInstaller : public engine::InstallerComponent {
public:
    explicit PlayerInstaller(Player* player = nullptr) : _player(player) {}
    Player* _player;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
