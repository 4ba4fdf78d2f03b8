#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/controllers/CoreController.h"
#include "framework/remote/ICheatPanelGUI.h"
#include "framework/remote/IDebugLogConsole.h"
#include "framework/remote/RemoteConfigsAdaptController.h"

namespace OrvexCore::Game::RemoteConfig {

// Base of an A/B test: reads its variant number from the remote configuration when constructed,
// applies it and logs it; a debug panel can switch variants while the game runs.
class AbTestController : public Controllers::CoreController {
public:
    AbTestController() = default;
    // The panel and the console are optional.
    explicit AbTestController(RemoteConfigsAdaptController& remoteConfigsAdaptController,
                              Debug::IDebugLogConsole* debugLogConsole = nullptr,
                              Debug::ICheatPanelGUI* cheatPanelGUI = nullptr)
        : _remoteConfigsAdaptController(&remoteConfigsAdaptController),
          _debugLogConsole(debugLogConsole),
          _cheatPanelGUI(cheatPanelGUI) {}

    void Inject(engine::Injector& injector) override;
    void Construct() override;
    virtual std::string gameKey() const = 0;

    void SetVariant(int variant);
    int variant() const { return _variant; }
    const std::vector<std::string>& variants() const { return _variants; }

    // How the debug panel restarts the running level after a switch; none means it does not.
    void SetLevelRestarter(std::function<void()> restartLevel) { _restartLevel = std::move(restartLevel); }

protected:
    // Applies the active variant and returns its name.
    virtual std::string Process() = 0;
    // Restores the behaviour without any variant.
    virtual void SetDefault() = 0;
    virtual void EnableAll() = 0;
    virtual std::vector<std::string> GetVariants() = 0;

    void Log(const std::string& message);

private:
    void ProcessAndLog();
    void DrawPanel(Debug::ICheatPanelDrawer& drawer, float width);
    void RestartLevel();

    RemoteConfigsAdaptController* _remoteConfigsAdaptController = nullptr;
    Debug::IDebugLogConsole* _debugLogConsole = nullptr;
    Debug::ICheatPanelGUI* _cheatPanelGUI = nullptr;
    std::function<void()> _restartLevel;
    int _variant = 0;
    std::vector<std::string> _variants;
};

}  // namespace OrvexCore::Game::RemoteConfig
