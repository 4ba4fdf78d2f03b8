#pragma once

#include <string>

#include "engine/di/Installer.h"
#include "framework/composition/FeatureInstallers.h"

namespace engine {
class Engine;
class Template;
}  // namespace engine

namespace OrvexCore::Game::Settings {
class GameCoreSettings;
}

namespace OrvexCore::Game::Composition {

// The project context's installer: the transition overlay, remote-config fetching, the app-version and
// backup controllers, the project's save properties and hub, pause, and the project features. A game
// derives its own and adds it to its project context.
class OrvexCoreProjectInstaller : public engine::Installer {
public:
    static constexpr int kTweenCapacity = 500;
    static constexpr int kSequenceCapacity = 250;

    explicit OrvexCoreProjectInstaller(engine::Engine& engine);
    ~OrvexCoreProjectInstaller() override;

    void InstallBindings(engine::Container& container) override;

    // The settings asset unless set.
    const Settings::GameCoreSettings* settings = nullptr;
    FeatureInstallers features = FeatureInstallers::Framework();

protected:
    virtual void BindRemoteConfigService(engine::Container& container);
    virtual void BindShowAdsRC(engine::Container& container);

    const Settings::GameCoreSettings& CoreSettings() const;
    std::string Name() const;
    engine::Engine& engine() const { return *engine_; }
    bool RunFeature(const std::string& feature, engine::Container& container) const;

private:
    void BindTransitionOverlay(engine::Container& container);
    void BindSaveProperties(engine::Container& container);

    engine::Engine* engine_;
};

}  // namespace OrvexCore::Game::Composition
