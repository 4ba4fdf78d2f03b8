#include "arcade/ArcadeSceneInstaller.h"

#include "arcade/ArcadeLevelDirector.h"
#include "engine/di/Container.h"

namespace arcade {

void ArcadeSceneInstaller::InstallBindings(engine::Container& container) {
    using Context = OrvexCore::Game::Composition::FeatureInstallers::Context;
    if (!features.Has(Context::Level, "arcade.maze")) {
        features.Add(Context::Level, "arcade.maze", [](const auto& target) {
            target.container.template Bind<ArcadeLevelDirector>().AsSingle().NonLazy();
        });
    }
    // The framework's win and fail windows end each level: a tap goes on to the next or tries again.
    if (!features.Has(Context::Level, "levelWindows")) BindLevelWindowController(container);
    OrvexCoreSceneInstaller::InstallBindings(container);
    container.Bind<ArcadeTuning>().FromInstance(tuning);
}

}  // namespace arcade
