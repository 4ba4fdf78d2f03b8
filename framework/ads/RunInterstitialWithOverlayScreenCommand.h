#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ads/InterstitialResultModel.h"
#include "framework/controllers/CoreController.h"
#include "framework/settings/GameCoreSettings.h"

namespace engine {
class Engine;
}
namespace OrvexCore::Game::Levels {
class LevelManager;
}
namespace OrvexCore::Game::Controllers {
class PauseController;
}

namespace OrvexCore::Game::Ads {

class IAdsInterstitialRunner;

// Runs a mid-level interstitial behind a covering overlay screen: the game pauses, the cover shows for
// 1.5 s of real time, the ad runs, and after it closes the cover stays a moment before the game resumes.
class RunInterstitialWithOverlayScreenCommand : public Controllers::CoreController {
public:
    using OnAdRun = std::function<void(const std::shared_ptr<Models::InterstitialResultModel>&)>;

    void Inject(engine::Injector& injector) override;

    void TryRun(const std::string& placementName, const std::function<void()>& onAdRunningStarted,
                const OnAdRun& onAdRun);

    Levels::LevelManager* levelManager = nullptr;
    IAdsInterstitialRunner* interstitialRunner = nullptr;
    Controllers::PauseController* pauseController = nullptr;
    // The OverlayScreens section; the framework settings asset unless set.
    const Settings::GameCoreSettings::OverlayScreens* overlaySettings = nullptr;

private:
    void Resume();

    engine::Engine* _engine = nullptr;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Ads
