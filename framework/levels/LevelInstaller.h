#pragma once

#include "engine/di/InstallerComponent.h"

namespace OrvexCore::Game::Levels {

// The bindings of a level, on its root object: the level's own hub (a child of the scene's), the level
// facade, the level controller (made at once) and the level itself.
class LevelInstaller : public engine::InstallerComponent {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace OrvexCore::Game::Levels
