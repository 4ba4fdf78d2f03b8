/*
 * Opens the user settings window on a click. InjectMembers fetches the services, Construct hooks
 * up the button, and Click uses what they left; a missing sound player is passed over, while a
 * missing factory is logged and ends the click.
 */
#include "framework/ui/ButtonRunUserSettings.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/ui/UIWindow.h"
#include "framework/ui/UIWindowFactory.h"

namespace OrvexCore::Game::Views::UI {

void ButtonRunUserSettings::InjectMembers(engine::Injector& injector) {
    CoreUIView::InjectMembers(injector);
    injector.TryGet(windowFactory);
    injector.TryGet(buttonUiClickSfxPlayer);
}

void ButtonRunUserSettings::Construct() {
    // A button assigned beforehand is kept; the lookup is only a fallback.
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick.Add([this] { Click(); });
}

void ButtonRunUserSettings::Click() {
    // Comes before the factory check, so the sound is requested even when no window can open.
    if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
    if (!windowFactory) {
        engine::Log::Error("ButtonRunUserSettings: no window factory is bound; the settings stay closed.");
        return;
    }
    windowFactory->Create<UIWindow>(
        "UserSettings", [](UIWindow* window) { window->Show(); }, false);
}

}  // namespace OrvexCore::Game::Views::UI
