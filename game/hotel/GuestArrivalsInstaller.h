#pragma once

#include "engine/di/InstallerComponent.h"

namespace hotel {

class GuestArrivals;

// Binds the guests' arrivals as the tutorial the places ask (ITutorial), until the tutorial has its own
// installer.
class GuestArrivalsInstaller : public engine::InstallerComponent {
public:
    explicit GuestArrivalsInstaller(GuestArrivals* arrivals = nullptr) : _arrivals(arrivals) {}
    GuestArrivals* _arrivals = nullptr;

    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
