/*
 * Picks a test variant by number and applies it through Process, which returns the name to log.
 * Construct takes the number from the remote config under gameKey(), with 0 as the default, and
 * SetVariant and the cheat panel can replace it afterwards. Panel choices also ask for a level
 * restart; SetVariant does not.
 */
#include "framework/remote/AbTestController.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"

namespace OrvexCore::Game::RemoteConfig {

void AbTestController::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.TryGet(_debugLogConsole);
    injector.TryGet(_cheatPanelGUI);
    injector.Get(_remoteConfigsAdaptController);
}

void AbTestController::Construct() {
    _variant = _remoteConfigsAdaptController->GetConfigValue(gameKey(), 0);
    ProcessAndLog();
    _variants = GetVariants();
    if (_cheatPanelGUI) {
        _cheatPanelGUI->AddSection(
            [this](Debug::ICheatPanelDrawer& drawer, float width) { DrawPanel(drawer, width); });
    }
}

void AbTestController::SetVariant(int variant) {
    _variant = variant;
    ProcessAndLog();
}

void AbTestController::Log(const std::string& message) {
    const std::string line = "<color=#FF427C>[ABTest] " + gameKey() + "</color> " + message;
    engine::Log::Info(line);
    if (_debugLogConsole) _debugLogConsole->Log(line);
}

void AbTestController::ProcessAndLog() {
    const std::string name = Process();
    Log("Variant: " + name + " (" + std::to_string(_variant) + ")");
}

void AbTestController::DrawPanel(Debug::ICheatPanelDrawer& drawer, float) {
    drawer.BeginBox(gameKey());
    // The number can lie outside the list: with three variants, 5 is shown as a plain number
    // instead of indexing past the end.
    const bool known = _variant >= 0 && _variant < static_cast<int>(_variants.size());
    drawer.Label("Variant: " + (known ? _variants[_variant] : std::to_string(_variant)));
    drawer.BeginRow();
    for (int i = 0; i < static_cast<int>(_variants.size()); ++i) {
        if (drawer.Button(_variants[i]) && i != _variant) {
            SetDefault();
            // Stored after SetDefault, so the choice holds even if that call changes _variant, and
            // before ProcessAndLog, which logs it.
            _variant = i;
            ProcessAndLog();
            RestartLevel();
        }
    }
    drawer.EndRow();
    drawer.BeginRow();
    if (drawer.Button("Set Default")) {
        SetDefault();
        RestartLevel();
    }
    if (drawer.Button("Enable All")) {
        EnableAll();
        RestartLevel();
    }
    drawer.EndRow();
    drawer.EndBox();
}

void AbTestController::RestartLevel() {
    // The restart hook is optional; without it the panel's changes are made with no restart.
    if (_restartLevel) _restartLevel();
}

}  // namespace OrvexCore::Game::RemoteConfig
