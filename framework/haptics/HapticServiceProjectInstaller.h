#pragma once

#include "engine/di/Installer.h"

namespace OrvexCoreModules::OrvexCore::Module::Haptic {

// Binds the one application-wide haptic service, made when the project context starts.
class HapticServiceProjectInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace OrvexCoreModules::OrvexCore::Module::Haptic
