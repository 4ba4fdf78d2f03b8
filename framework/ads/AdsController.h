#pragma once

#include <memory>
#include <vector>

#include "engine/di/InterfaceList.h"
#include "engine/di/Roles.h"
#include "framework/ads/IAdsBannerRunner.h"
#include "framework/ads/IAdsInPlayRunner.h"
#include "framework/ads/IAdsInterstitialRunner.h"
#include "framework/ads/IAdsRVRunner.h"
#include "framework/ads/IUserDataTrackingProvider.h"
#include "framework/controllers/CoreController.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/Api/ISignalCallback.h"

namespace engine {
class Container;
class Engine;
}  // namespace engine
namespace OrvexCore::Game::Levels {
class Level;
class LevelManager;
}  // namespace OrvexCore::Game::Levels
namespace OrvexCore::Game::Controllers {
class PauseController;
}

namespace OrvexCore::Game::Ads {

class AdsStarterController;
class MidLevelInterstitialRunner;
class NoTouchInterstitialRunner;

// Decides when ads may appear: once ads have started, per level from the configured level numbers, with
// a minimum of game time between interstitials, and with the game paused while an ad covers it.
class AdsController : public Controllers::CoreController, public engine::IDisposable {
public:
    using AdsSettings = Settings::GameCoreSettings::Ads;
    using Interfaces = engine::InterfaceList<AdsController, engine::IDisposable>;

    ~AdsController() override;
    void Inject(engine::Injector& injector) override;
    void Construct() override;
    void Dispose() override;

    // What the level manager's level run calls: the level's ads start now, or at its Ready once ads have.
    void OnLevelRun(Levels::Level* level);
    void TryShowInterstitialLevelEnd(Levels::Level* level);
    bool IsEnoughTimePassedToRunInterstitial() const;
    float GetTimeToRunInterstitial() const;
    void ResetInterstitialTimestamp();
    void RequestGamePause();
    // Lets go of the pause 200 ms of real time later.
    void RequestGameResume();
    bool IsRewardedAllowedInLevel() const;
    bool IsDataTrackingAllowed() const;

    bool initialized() const { return _initialized; }
    bool adsStarted() const;
    // Game time in seconds: the engine's scaled time since start.
    float now() const;
    const AdsSettings& settings() const {
        return _settings ? *_settings : Settings::GameCoreSettings::def().ads;
    }
    // The Ads section is injected when bound; the framework settings asset otherwise.
    void SetSettings(AdsSettings& value) { _settings = &value; }

    IAdsBannerRunner* bannerRunner = nullptr;
    IAdsInterstitialRunner* interstitialRunner = nullptr;
    IAdsRVRunner* rvRunner = nullptr;
    IAdsInPlayRunner* inPlayRunner = nullptr;
    IUserDataTrackingProvider* dataTrackingProvider = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Controllers::PauseController* pauseController = nullptr;
    AdsStarterController* adsStarterController = nullptr;
    NoTouchInterstitialRunner* noTouchInterstitialRunner = nullptr;
    MidLevelInterstitialRunner* midLevelInterstitialRunner = nullptr;

private:
    using Subscription = std::shared_ptr<OrvexSignals::Api::ISignalCallback>;

    void Initialize();
    void Start(Levels::Level* level);
    static void Off(std::vector<Subscription>& subscriptions);

    engine::Engine* _engine = nullptr;
    engine::Container* _container = nullptr;
    AdsSettings* _settings = nullptr;
    bool _initialized = false;
    bool _disposed = false;
    float _interstitialShowTimestamp = 0.0f;
    int _currLevel = 1;
    Levels::Level* _startedLevel = nullptr;
    std::vector<Subscription> _runnerSubscriptions;
    std::vector<Subscription> _ownSubscriptions;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Ads
