/*
 * Requests the upgrades window from the factory and finishes it in a callback: views are built,
 * the caption is set, and the window is shown. A second callback clears the running flag when that
 * window starts to hide.
 */
#include "framework/balance/UpgradesWindowController.h"

#include "engine/di/Container.h"
#include "framework/haptics/IHapticService.h"
#include "framework/ui/UIWindowFactory.h"

namespace OrvexCore::Game::Controllers {

void UpgradesWindowController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.Get(windowFactory);
    injector.TryGet(hapticService);
    injector.TryGet(_settings);
}

void UpgradesWindowController::RunWindow(const Balance::UpgradesGroupDataConfig& group,
                                         const std::string& windowCaption) {
    if (hapticService) hapticService->Selection();
    // Without injected settings the defaults supply the window id.
    const auto& settings = _settings ? *_settings : Settings::GameCoreSettings::def().upgrades;
    // The callbacks may run after this controller is destroyed; the weak pointer has then expired,
    // and they return before touching members.
    std::weak_ptr<int> alive = _alive;
    windowFactory->Create<Views::UI::UpgradesDialog>(
        settings.upgradesWindowId, [this, alive, group, windowCaption](Views::UI::UpgradesDialog* window) {
            if (alive.expired()) return;
            isRunning = true;
            _dialog = window;
            window->BuildViews(group);
            if (window->_txtCaption) window->_txtCaption->SetText(windowCaption);
            window->Show();
            Views::UI::IUIWindow* self = window;
            window->hideStartSignal().Once([this, alive, self](Views::UI::IUIWindow* hidden) {
                if (!alive.expired() && hidden == self) isRunning = false;
            });
        });
}

}  // namespace OrvexCore::Game::Controllers
