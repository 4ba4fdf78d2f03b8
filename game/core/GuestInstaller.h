#pragma once

#include "engine/di/InstallerComponent.h"

namespace hotel {

class ExitPoint;
class GuestSpawner;
class Reception;

// Binds the exit, the reception and the guest spawner, which guests and the tutorial take.
class GuestInstaller : public engine::InstallerComponent {
public:
    GuestSpawner* _spawner = nullptr;
    Reception* _reception = nullptr;
    ExitPoint* _exit = nullptr;

    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
