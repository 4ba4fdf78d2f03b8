/*
 * Listens to the level's win and fail signals and opens the matching window through the factory.
 * Both outcomes share one routine that differs in window id, delay and what the tap does.
 */
#include "framework/ui/LevelEndWindowController.h"

#include "engine/di/Container.h"
#include "framework/levels/Level.h"
#include "framework/ui/LevelEndWindow.h"
#include "framework/ui/UIWindowFactory.h"

namespace OrvexCore::Game::Views::UI {

void LevelEndWindowController::Inject(engine::Injector& injector) {
    ControllerInternal::Inject(injector);
    injector.Get(factory);
}

void LevelEndWindowController::Construct() {
    // Without a factory or its settings the default settings apply, so the initial values in the
    // header are overwritten either way.
    const auto& windows =
        (factory && factory->settings ? *factory->settings : Settings::GameCoreSettings::def()).uiWindows;
    winWindowShowDelay = windows.winWindowShowDelay;
    failWindowShowDelay = windows.failWindowShowDelay;
    if (!hub || !factory) return;
    auto open = [this](const std::string& id, float delay, bool next, Levels::Level* level) {
        // The window may outlast the level, so the tap holds a handle and does nothing once the
        // level is gone.
        engine::Handle<Levels::Level> current(level);
        factory->Create<LevelEndWindow>(id, [current, delay, next](LevelEndWindow* window) {
            // Once lets a single tap act, so repeated taps cannot advance or restart twice.
            window->onClick.Once([current, next] {
                if (!current) return;
                if (next)
                    current->Next();
                else
                    current->Restart();
            });
            window->Show(delay);
        });
    };
    // The id and delay are read when the signal arrives, so changes made after Construct still
    // count.
    hub->Get<Misc::OCSgnl::LevelSignals::Win>().On(
        [this, open](Levels::Level* level) { open(winWindowId, winWindowShowDelay, true, level); });
    hub->Get<Misc::OCSgnl::LevelSignals::Fail>().On(
        [this, open](Levels::Level* level) { open(failWindowId, failWindowShowDelay, false, level); });
}

}  // namespace OrvexCore::Game::Views::UI
