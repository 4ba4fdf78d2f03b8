#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "framework/ads/IAdsRVRunner.h"
#include "framework/controllers/ControllerInternal.h"
#include "framework/levels/OCLevelFacade.h"
#include "framework/meta/ReviveWindow.h"
#include "framework/settings/GameCoreSettings.h"

namespace OrvexCore::Game::SaveProperties {
class LevelNumSaveProperty;
}
namespace OrvexCore::Game::Views::UI {
class UIWindowFactory;
}

namespace OrvexCore::Game::Controllers {

// After a failure, offers the player to continue for a rewarded video while a countdown runs, and says
// how it ended through the hub's revive signals: Apply to continue, Cancel to end the attempt.
class ReviveController : public ControllerInternal<Levels::OCLevelFacade> {
public:
    using ReviveSettings = Settings::GameCoreSettings::Revive;

    ~ReviveController() override;
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    void ShowWindow();
    void DenyRevive() { denyRevive = true; }

    const ReviveSettings& settings() const {
        return _settings ? *_settings : Settings::GameCoreSettings::def().revive;
    }
    Views::UI::ReviveWindow* window() const { return _window.get(); }

    // The number of completed levels.
    SaveProperties::LevelNumSaveProperty* levelNum = nullptr;
    Views::UI::UIWindowFactory* windowFactory = nullptr;
    Ads::IAdsRVRunner* rvRunner = nullptr;
    bool available = false;
    bool denyRevive = false;

private:
    void StartCountdown();
    void StopCountdown();
    void Cancel();
    void Apply();

    ReviveSettings* _settings = nullptr;
    engine::Handle<Views::UI::ReviveWindow> _window;
    bool _decided = false;
    bool _countdownStopped = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Controllers
