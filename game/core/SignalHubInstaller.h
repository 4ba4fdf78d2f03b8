/*
 * Holds the hub by plain pointer without deleting it; a null pointer is accepted here and reported
 * by InstallBindings.
 */
#pragma once

#include "engine/di/InstallerComponent.h"

namespace hotel {

class SignalHub;

// Binds the scene's signal hub.
class SignalHubInstaller : public engine::InstallerComponent {
public:
    explicit SignalHubInstaller(SignalHub* signalHub = nullptr) : _signalHub(signalHub) {}
    SignalHub* _signalHub;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
