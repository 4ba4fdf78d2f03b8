/*
 * Leaves the when and the how to subclasses: InitializeInternal hooks the level's signals and
 * calls Start, RunAd shows the ad, and UpdateInternal and IsBlock can step in on each update. The
 * base owns the countdown, the running flag and the subscriptions passed to Keep.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Roles.h"
#include "framework/ads/IAdsRVRunner.h"
#include "framework/ads/InterstitialResultModel.h"
#include "framework/controllers/CoreController.h"
#include "framework/signals/Api/ISignalCallback.h"
#include "framework/signals/SignalHub.h"

namespace engine {
class Engine;
}

namespace OrvexCore::Game::Ads {

class AdsController;

// Base of the interstitials that come after a stretch of game time: a countdown, re-armed for every
// level, that runs the ad when it reaches 0 and the interval between interstitials allows it.
class InterstitialTimeRunner : public Controllers::CoreController, public engine::ITickable {
public:
    ~InterstitialTimeRunner() override;
    void Inject(engine::Injector& injector) override;

    void Initialize(OrvexSignals::SignalHub& hub);
    void Start(float timeout);
    void Stop();
    void Reset();
    // Freezes the whole update, UpdateInternal included, with the countdown where it is.
    // Initialize and Start do not lift it.
    void Pause(bool value) { _paused = value; }
    void OnAdRunningStarted() { _isInterstitialRunning = true; }
    void OnAdRun(const std::shared_ptr<Models::InterstitialResultModel>& result);
    // Runs the frame's update while started.
    void Tick() override;

    // Stays true while the countdown is paused or held.
    bool running() const { return _running; }
    bool isInterstitialRunning() const { return _isInterstitialRunning; }
    float countdown() const { return _countdown; }

    AdsController* adsController = nullptr;
    IAdsRVRunner* rvRunner = nullptr;

protected:
    virtual std::string name() const = 0;
    virtual void InitializeInternal(OrvexSignals::SignalHub& hub) = 0;
    virtual void UpdateInternal() {}
    // True holds the countdown at its value for that frame without resetting it.
    virtual bool IsBlock() { return false; }
    // Called only with a loaded interstitialRunner. It has to get _isInterstitialRunning raised,
    // because the countdown stays at or below 0 and the next frame would call it again.
    virtual void RunAd() = 0;
    void Log(const std::string& message) const;
    // For subscriptions that must end with the level; the next Initialize or the destructor takes
    // them off.
    void Keep(std::shared_ptr<OrvexSignals::Api::ISignalCallback> subscription) {
        _levelSubscriptions.push_back(std::move(subscription));
    }

    engine::Engine* _engine = nullptr;
    bool _paused = false;
    // The full length given to Start, kept so that Reset and the ad's close can restore the
    // countdown.
    float _timeout = 0.0f;
    float _countdown = 0.0f;
    bool _isInterstitialRunning = false;

private:
    void Update();

    bool _running = false;
    std::vector<std::shared_ptr<OrvexSignals::Api::ISignalCallback>> _levelSubscriptions;
    std::shared_ptr<OrvexSignals::Api::ISignalCallback> _rvRun;
};

}  // namespace OrvexCore::Game::Ads
