/*
 * Connects the signals of one level to its timer, the save properties and the scene loader.
 * Construct needs the hub, the level and the manager in place and subscribes to nothing if one is
 * missing. Timing and reloading apply to every level, while the saved number and the win flag move
 * only for a story level.
 */
#include "framework/levels/LevelController.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/composition/SceneLoader.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"

namespace OrvexCore::Game::Levels {

namespace Signals = Misc::OCSgnl;

void LevelController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.TryGet(sceneLoader);
    injector.Get(levelManager);
    injector.Get(level);
    // Replaces the default timer with one on the engine's clock; a container without an engine
    // keeps the default.
    if (engine::Engine* engine = injector.container().engine()) time = LevelTime(&engine->time());
}

void LevelController::Construct() {
    if (!hub || !level || !levelManager) return;
    auto& saved = *levelManager->levelNumSaveProperty;
    hub->Get<Signals::LevelSignals::Ready>().On([this, &saved](Level*) {
        // The saved number counts from zero, so a saved 0 is logged as level 1.
        engine::Log::Info("[Level] Starting level: <b>" + std::to_string(saved.value() + 1) + "</b>");
        time.RecordToInitialize();
    });
    hub->Get<Signals::LevelSignals::Play>().On([this](Level*) { time.RecordToPlay(); });
    hub->Get<Signals::LevelSignals::Finish>().On([this](Level*) { time.RecordToFinish(); });
    hub->Get<Signals::LevelSignals::Win>().On([this](Level*) {
        time.RecordToEnd();
        time.Log();
    });
    hub->Get<Signals::LevelSignals::Fail>().On([this](Level*) { time.RecordToEnd(); });
    hub->Get<Signals::LevelSignals::Next>().On([this](Level*) { ReloadScene(); });
    hub->Get<Signals::LevelSignals::Restart>().On([this](Level*) { ReloadScene(); });
    hub->Get<Signals::LevelSignals::Skip>().On([this](Level*) { ReloadScene(); });
    if (!level->storyLevel()) return;

    auto& won = *levelManager->levelPrevPlayedIndexWin;
    hub->Get<Signals::LevelSignals::Win>().On([this, &won, &saved](Level*) {
        won.SetValue(level->won());
        // The number moves at the win itself: a saved 4 becomes 5. Next therefore only records the
        // result, as counting there too would pass over a level. Fail and Restart leave the
        // number, so the same one is played again.
        saved.SetValue(saved.value() + 1);
    });
    auto recordWin = [this, &won](Level*) { won.SetValue(level->won()); };
    hub->Get<Signals::LevelSignals::Fail>().On(recordWin);
    hub->Get<Signals::LevelSignals::Next>().On(recordWin);
    hub->Get<Signals::LevelSignals::Restart>().On(recordWin);
    hub->Get<Signals::LevelSignals::Skip>().On([&won, &saved](Level*) {
        saved.SetValue(saved.value() + 1);
        // A skip is stored as a win whatever the level's own flag says.
        won.SetValue(true);
    });
}

void LevelController::ReloadScene() {
    if (!sceneLoader) {
        engine::Log::Error("[Level] No scene loader is bound; the scene is not reloaded.");
        return;
    }
    sceneLoader->Load(sceneLoader->currSceneName());
}

}  // namespace OrvexCore::Game::Levels
