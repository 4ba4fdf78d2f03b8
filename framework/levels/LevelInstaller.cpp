#include "framework/levels/LevelInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/levels/LevelController.h"
#include "framework/levels/OCLevelFacade.h"

namespace OrvexCore::Game::Levels {

void LevelInstaller::InstallBindings(engine::Container& container) {
    auto* level = GetComponent<Level>();
    auto* facade = GetComponent<OCLevelFacade>();
    if (!level || !facade) {
        engine::Log::Error("LevelInstaller on '" + gameObject().name() +
                           "' needs a Level and an OCLevelFacade");
        return;
    }
    if (auto* sceneHub = container.TryResolve<OrvexSignals::SignalHub>()) {
        OrvexSignals::SignalHub& levelHub = sceneHub->CreateSub("Level");
        level->AdoptHub(levelHub);
        container.BindInstance(levelHub);
    }
    container.Bind<OCLevelFacade>().FromInstance(*facade);
    container.Bind<LevelController>().AsSingle().NonLazy();
    container.Bind<Level, Views::IView>().FromInstance(*level);
}

}  // namespace OrvexCore::Game::Levels
