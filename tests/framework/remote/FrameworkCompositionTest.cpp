/*
 * Builds the save system and the remote configuration in one container and checks that a value
 * from a JSON file reaches a typed remote value and, through the key adapter, a saved setting.
 * Start creates the eager bindings, Initialize triggers the fetch, and only then are the fetched
 * values read. The in-memory backend is shared with a second store at the end, which shows what
 * was really written.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveTestFolder.h"
#include "framework/remote/LocalRemoteConfigService.h"
#include "framework/remote/RemoteConfigServiceFetcher.h"
#include "framework/remote/RemoteConfigServiceGetter.h"
#include "framework/remote/RemoteConfigsAdaptController.h"
#include "framework/remote/Values/ShowAdsRC.h"
#include "framework/saves/LastRunAppVersionController.h"
#include "framework/saves/MusicEnabledSaveProperty.h"
#include "framework/saves/SaveTypeAliasRegistry.h"
#include "framework/saves/SavesBackupController.h"

namespace {

using namespace OrvexCore::Game;

// The framework's persistence and remote configuration as the project installer binds them.
TEST(FrameworkComposition, TheContainerWiresSavesAndRemoteConfig) {
    SaveTestFolder folder;
    SaveTestFolder::Write(folder.File("remote.json"), R"({"showAds": true, "svc_music": false})");
    auto backend = std::make_shared<engine::MemorySaveBackend>();
    engine::SaveStore store(backend, "save");
    SaveProperties::SaveTypeAliasRegistry aliases;
    store.SetTypeAliasHook(&aliases);
    RemoteConfig::LocalRemoteConfigService service(folder.File("remote.json"));
    Settings::GameCoreSettings::RemoteConfigs settings;
    settings.configs.push_back({.gameKey = "music", .serviceKey = "svc_music"});

    // The container comes after the store, the service and the settings because it is bound to
    // them by reference. Locals are destroyed in reverse order, so it goes first and leaves no
    // binding to a dead object.
    engine::Container container("Project");
    container.BindInstance(store);
    container.Bind<RemoteConfig::RemoteConfigService>().FromInstance(service);
    container.Bind<SaveProperties::LastRunAppVersionSaveProperty>().AsSingle();
    container.Bind<Controllers::LastRunAppVersionController>().AsSingle().NonLazy();
    container.Bind<Controllers::SavesBackupController>().AsSingle().NonLazy();
    container.Bind<SaveProperties::MusicEnabledSaveProperty>().AsSingle();
    // Both interfaces share a single fetcher. Initialize reaches it through one and the remote
    // values listen to it through the other; two separate instances would fetch without the values
    // hearing of it.
    container.Bind<RemoteConfig::Api::IRemoteConfigFetcher, engine::IInitializable>()
        .To<RemoteConfig::RemoteConfigServiceFetcher>()
        .AsSingle()
        .NonLazy();
    container.Bind<RemoteConfig::Values::ShowAdsRC>().AsSingle().NonLazy();
    container.Bind<API::IRemoteConfigGetter>().To<RemoteConfig::RemoteConfigServiceGetter>().FromMethod(
        [&] { return std::make_unique<RemoteConfig::RemoteConfigServiceGetter>(service); });
    // The settings are not bound in the container, so a factory passes them by hand and resolves
    // only the getter.
    container.Bind<RemoteConfig::RemoteConfigsAdaptController>()
        .FromMethod([&] {
            return std::make_unique<RemoteConfig::RemoteConfigsAdaptController>(
                container.Resolve<API::IRemoteConfigGetter>(), settings);
        })
        .AsSingle();

    engine::LogCapture log;
    container.Start();
    auto& showAds = container.Resolve<RemoteConfig::Values::ShowAdsRC>();
    EXPECT_FALSE(showAds.value()) << "nothing is fetched before the context initialises";
    container.Initialize();
    EXPECT_TRUE(showAds.value());
    EXPECT_EQ(showAds.origin(), RemoteConfig::Api::RemoteConfigOrigin::Remote);
    EXPECT_TRUE(store.HasKey("LastRunAppVersion")) << "the version controller ran at start";

    auto& music = container.Resolve<SaveProperties::MusicEnabledSaveProperty>();
    auto& adapter = container.Resolve<RemoteConfig::RemoteConfigsAdaptController>();
    // The game key "music" is paired with "svc_music", which is false in the file. The default is
    // true, so a false here can only have come from the file.
    music.SetValue(adapter.GetConfigValue("music", true));
    // Pending writes must reach the backend first, since the new store below shares only the
    // backend with this one.
    store.FlushPending();
    EXPECT_FALSE(engine::SaveStore(backend, "save").Load("Music", true));
    // This also covers the key pairing, because the adapter logs an error for a game key without a
    // pair.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
