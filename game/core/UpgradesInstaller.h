/*
 * Holds the controller by plain pointer, null by default; the public field can still be filled in
 * before InstallBindings runs.
 */
#pragma once

#include "engine/di/InstallerComponent.h"

namespace hotel {

class UpgradesController;

// Binds the scene's upgrades controller, eagerly.
class UpgradesInstaller : public engine::InstallerComponent {
public:
    explicit UpgradesInstaller(UpgradesController* controller = nullptr) : _upgradesController(controller) {}
    UpgradesController* _upgradesController;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
