/*
 * Binds the haptic interface to a single service built from the container's engine.
 */
#include "framework/haptics/HapticServiceProjectInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "framework/haptics/HapticService.h"

namespace OrvexCoreModules::OrvexCore::Module::Haptic {

void HapticServiceProjectInstaller::InstallBindings(engine::Container& container) {
    container.Bind<::OrvexCore::Game::API::IHapticService>()
        .FromMethod([](engine::Container& owner) { return std::make_unique<HapticService>(*owner.engine()); })
        .AsSingle()
        .NonLazy();
}

}  // namespace OrvexCoreModules::OrvexCore::Module::Haptic
