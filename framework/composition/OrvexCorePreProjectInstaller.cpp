/*
 * Gives the container the save store and asset store, builds the level manager on top of them,
 * then adds remote configuration if the settings allow it. The installer itself owns the asset
 * store, the level manager and the remote service, so it has to outlive whatever uses them. The
 * asset store comes before the level manager, which takes a reference to it.
 */
#include "framework/composition/OrvexCorePreProjectInstaller.h"

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "framework/levels/LevelManager.h"
#include "framework/remote/LocalRemoteConfigService.h"
#include "framework/remote/RemoteConfigServiceGetter.h"
#include "framework/remote/RemoteConfigsAdaptController.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::Composition {

OrvexCorePreProjectInstaller::OrvexCorePreProjectInstaller() = default;

// Defined here because the unique_ptr members point to types the header only forward-declares;
// deleting them needs the full types included above.
OrvexCorePreProjectInstaller::~OrvexCorePreProjectInstaller() = default;

const Settings::GameCoreSettings& OrvexCorePreProjectInstaller::CoreSettings() const {
    return settings ? *settings : Settings::GameCoreSettings::def();
}

std::string OrvexCorePreProjectInstaller::Name() const {
    return TypeName();
}

void OrvexCorePreProjectInstaller::InstallBindings(engine::Container& container) {
    const Settings::GameCoreSettings& s = CoreSettings();
    engine::Engine& e = engine();
    if (!container.HasBinding<engine::SaveStore>()) container.BindInstance(e.saves());
    if (!assets_) assets_ = std::make_unique<engine::AssetStore>(e);
    container.BindInstance(*assets_);
    if (!levelManager_)
        levelManager_ = std::make_unique<Levels::LevelManager>(e, *assets_, s.levels, &container);

    if (FeatureInstallers::MayBind("remoteConfigs", s, Name())) {
        std::filesystem::path file = s.remoteConfigs.localServiceFile;
        // A relative path is taken from the assets root: "remote.json" becomes "<assets
        // root>/remote.json", while an absolute path is used as it stands.
        if (file.is_relative()) file = std::filesystem::path(e.assetsRoot()) / file;
        remoteService_ = std::make_unique<RemoteConfig::LocalRemoteConfigService>(file);
        container.Bind<RemoteConfig::RemoteConfigService>().FromInstance(*remoteService_);
        // The factory below captures this raw pointer, so the getter it makes relies on
        // remoteService_ staying alive.
        RemoteConfig::RemoteConfigService* service = remoteService_.get();
        container.Bind<API::IRemoteConfigGetter>()
            .To<RemoteConfig::RemoteConfigServiceGetter>()
            .FromMethod(
                [service] { return std::make_unique<RemoteConfig::RemoteConfigServiceGetter>(*service); })
            .AsSingle();
        container
            .Bind<engine::InterfacesOf<RemoteConfig::RemoteConfigsAdaptController>,
                  RemoteConfig::RemoteConfigsAdaptController>()
            .To<RemoteConfig::RemoteConfigsAdaptController>()
            .AsSingle()
            .NonLazy();
    }
    features.Run(FeatureInstallers::Context::PreProject, "bonusLevels.model", {container, s}, Name());
}

}  // namespace OrvexCore::Game::Composition
