/*
 * Fills a level's container: its own signal hub, the facade, the controller and the level, and
 * then the features meant for the level context. The level and the facade must sit on the same
 * object as the installer; if either is missing, nothing is bound.
 */
#include "framework/levels/LevelInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/composition/FeatureInstallers.h"
#include "framework/levels/LevelController.h"
#include "framework/levels/LevelGCTDisable.h"
#include "framework/levels/OCLevelFacade.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::Levels {

void LevelInstaller::InstallBindings(engine::Container& container) {
    auto* level = GetComponent<Level>();
    auto* facade = GetComponent<OCLevelFacade>();
    if (!level || !facade) {
        engine::Log::Error("LevelInstaller on '" + gameObject().name() +
                           "' needs a Level and an OCLevelFacade");
        return;
    }
    // The scene's hub is fetched before the level's hub is bound under the same type. Without a
    // scene hub no level hub is made, and the other bindings still go ahead.
    if (auto* sceneHub = container.TryResolve<OrvexSignals::SignalHub>()) {
        OrvexSignals::SignalHub& levelHub = sceneHub->CreateSub("Level");
        level->AdoptHub(levelHub);
        container.BindInstance(levelHub);
    }
    container.Bind<OCLevelFacade>().FromInstance(*facade);
    container.Bind<LevelController>().AsSingle().NonLazy();
    container.Bind<Level, Views::IView>().FromInstance(*level);

    // The features the scene's installer leaves to the level; the complexity tuner stays out of levels
    // marked to run without it.
    using Composition::FeatureInstallers;
    // Features run last, when the hub, facade, controller and level are already bound for them to
    // use. Without bound settings they receive the defaults.
    if (const auto* features = container.TryResolve<FeatureInstallers>()) {
        const auto* settings = container.TryResolve<Settings::GameCoreSettings>();
        const bool withoutTuner = GetComponent<LevelGCTDisable>() != nullptr;
        features->RunAll(FeatureInstallers::Context::Level,
                         {container, settings ? *settings : Settings::GameCoreSettings::def(), level},
                         TypeName(), [withoutTuner](const std::string& feature) {
                             return withoutTuner && feature == "gameComplexityTuner";
                         });
    }
}

}  // namespace OrvexCore::Game::Levels
