#pragma once

#include <memory>

#include "engine/di/InstallerComponent.h"
#include "framework/composition/FeatureInstallers.h"

namespace engine {
class AssetStore;
}

namespace OrvexCore::Game::RemoteConfig {
class RemoteConfigService;
}

namespace OrvexCore::Game::Settings {
class GameCoreSettings;
}

namespace OrvexCore::Game::Levels {
class LevelManager;
}

namespace OrvexCore::Game::Composition {

// The pre-project context's installer, on its object: the process-wide level manager with its save
// properties and asset store, the remote-configuration service and its adapter when remote configs are
// on, and the pre-project features. A game derives its own to add bindings.
class OrvexCorePreProjectInstaller : public engine::InstallerComponent {
public:
    ~OrvexCorePreProjectInstaller() override;

    void InstallBindings(engine::Container& container) override;

    // The settings asset unless set.
    const Settings::GameCoreSettings* settings = nullptr;
    FeatureInstallers features = FeatureInstallers::Framework();

    Levels::LevelManager* levelManager() const { return levelManager_.get(); }

protected:
    OrvexCorePreProjectInstaller();
    const Settings::GameCoreSettings& CoreSettings() const;
    std::string Name() const;

private:
    std::unique_ptr<engine::AssetStore> assets_;
    std::unique_ptr<RemoteConfig::RemoteConfigService> remoteService_;
    std::unique_ptr<Levels::LevelManager> levelManager_;
};

}  // namespace OrvexCore::Game::Composition
