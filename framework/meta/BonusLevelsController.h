#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "framework/ads/IAdsRVRunner.h"
#include "framework/controllers/ControllerInternal.h"
#include "framework/levels/OCLevelFacade.h"
#include "framework/levels/StoryLevelsCollection.h"
#include "framework/meta/BonusLevelRunButton.h"
#include "framework/meta/BonusLevelWindow.h"
#include "framework/meta/BonusLevelsModel.h"
#include "framework/saves/BonusLevelsSaveData.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/Api/ISignalCallback.h"

namespace engine {
class AssetStore;
}
namespace OrvexCore::Game::Levels {
class LevelManager;
}
namespace OrvexCore::Game::Views::UI {
class LevelEndWindowController;
class TransitionOverlayManager;
class UIWindowFactory;
}  // namespace OrvexCore::Game::Views::UI

namespace OrvexCore::Game::Controllers {

// Every few story levels offers, once, a level of the bonus collection; a declined offer stays reachable
// through the run button for the rest of that story level. A bonus level that is won is passed for good.
class BonusLevelsController : public ControllerInternal<Levels::OCLevelFacade> {
public:
    using BonusSettings = Settings::GameCoreSettings::BonusLevels;

    ~BonusLevelsController() override;
    void Inject(engine::Injector& injector) override;
    void Construct() override;

    bool IsBonusLevelAvailable() const;
    bool IsTimeToPromptDialog() const;
    int GetBonusLevelIndexForCurrLevel() const;
    void RunDialog(float delay);
    void Rv();
    void Play();
    void Cancel();
    void ShowButton();

    // The bonus collection; read from the asset "Levels/<collection>" unless set before construction.
    std::shared_ptr<Levels::StoryLevelsCollection> collection;
    int bonusLevelIndex = 0;

    Views::UI::LevelEndWindowController* levelEndWindowController = nullptr;
    Models::BonusLevelsModel* model = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Views::UI::UIWindowFactory* windowFactory = nullptr;
    Ads::IAdsRVRunner* rvRunner = nullptr;
    SaveProperties::BonusLevelsSaveData* saveData = nullptr;
    engine::Handle<Views::UI::BonusLevelRunButton> bonusLevelRunButton;
    engine::Handle<Views::UI::TransitionOverlayManager> transitionOverlayManager;
    Views::UI::BonusLevelWindow* window() const { return _window.get(); }

private:
    const BonusSettings& settings() const {
        return _settings ? *_settings : Settings::GameCoreSettings::def().bonusLevels;
    }
    int completedLevels() const;
    void PrepareBonusLevel();
    void HideButton();

    BonusSettings* _settings = nullptr;
    engine::AssetStore* _assets = nullptr;
    engine::Handle<Views::UI::BonusLevelWindow> _window;
    std::vector<std::shared_ptr<OrvexSignals::Api::ISignalCallback>> _subscriptions;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Controllers
