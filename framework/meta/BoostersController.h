#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "framework/ads/IAdsRVRunner.h"
#include "framework/controllers/InSceneController.h"
#include "framework/meta/BoosterDataConfig.h"
#include "framework/meta/EarnBoosterDialog.h"
#include "framework/meta/IBoosterRunner.h"
#include "framework/saves/BoostersSaveData.h"
#include "framework/settings/GameCoreSettings.h"

namespace engine {
class AssetStore;
}
namespace OrvexCore::Game::Views::UI {
class UIWindowFactory;
}

namespace OrvexCore::Game::Meta {

// The player's boosters: how many of each they own (kept across runs), spending one through its runner,
// and earning more for a rewarded video in the earn dialog.
class BoostersController : public Controllers::InSceneController {
public:
    void Inject(engine::Injector& injector) override;
    // Gives a new player the start amount of every configured booster; kept amounts stay.
    void Construct() override;

    void Earn(const std::string& id);
    void Run(const std::string& id);
    IBoosterRunner* GetRunner(const std::string& id) const;
    const BoosterDataConfig* GetDataConfig(const std::string& id) const;
    int GetAmount(const std::string& id);

    Views::UI::EarnBoosterDialog* dialog() const;

    std::vector<IBoosterRunner*> boosterRunners;
    Views::UI::UIWindowFactory* windowFactory = nullptr;
    SaveProperties::BoostersSaveData* saveData = nullptr;
    Ads::IAdsRVRunner* rvRunner = nullptr;
    // Read once from the assets "Boosters/<name>" the settings name, unless set before.
    std::vector<BoosterDataConfig> dataConfigs;

private:
    void LoadDataConfigs();

    engine::AssetStore* _assets = nullptr;
    Settings::GameCoreSettings::Boosters* _settings = nullptr;
    Settings::GameCoreSettings::Ads* _adsSettings = nullptr;
    engine::Handle<Views::UI::EarnBoosterDialog> _dialog;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Meta
