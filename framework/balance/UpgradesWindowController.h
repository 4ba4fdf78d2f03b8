/*
 * Declares the scene controller that opens the upgrades window and remembers it, along with
 * whether it is running.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/balance/UpgradesDialog.h"
#include "framework/controllers/InSceneController.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::API {
class IHapticService;
}
namespace OrvexCore::Game::Views::UI {
class UIWindowFactory;
}

namespace OrvexCore::Game::Controllers {

// Opens the upgrades window for a group of upgrades, under a caption.
class UpgradesWindowController : public InSceneController {
public:
    void Inject(engine::Injector& injector) override;
    void RunWindow(const Balance::UpgradesGroupDataConfig& group, const std::string& windowCaption);

    Views::UI::UIWindowFactory* windowFactory = nullptr;
    API::IHapticService* hapticService = nullptr;
    // Set when the factory delivers the window, not when RunWindow is called, and cleared when
    // hiding starts.
    bool isRunning = false;
    Views::UI::UpgradesDialog* dialog() const { return _dialog.get(); }

private:
    Settings::GameCoreSettings::Upgrades* _settings = nullptr;
    engine::Handle<Views::UI::UpgradesDialog> _dialog;
    // Its lifetime is what matters, not its value: it dies with the controller, and the callbacks
    // watch it through weak pointers.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Controllers
