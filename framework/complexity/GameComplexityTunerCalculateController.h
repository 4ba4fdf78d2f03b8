#pragma once

#include <memory>
#include <vector>

#include "framework/complexity/IWatcherGameComplexityTuner.h"
#include "framework/controllers/InSceneController.h"
#include "framework/saves/GameComplexityTunerBiasSaveProperty.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/Api/ISignalCallback.h"

namespace OrvexCore::Game::Controllers {

// Keeps the player's skill bias: each won level moves it halfway towards the level's score ratio, each
// failed one takes a share of it away.
class GameComplexityTunerCalculateController : public InSceneController {
public:
    using TunerSettings = Settings::GameCoreSettings::GameComplexityTuner;

    GameComplexityTunerCalculateController() = default;
    GameComplexityTunerCalculateController(
        SaveProperties::GameComplexityTunerBiasSaveProperty& biasSaveProperty, const TunerSettings& settings)
        : biasSaveProperty(&biasSaveProperty), _settings(&settings) {}

    void Inject(engine::Injector& injector) override;
    // Listens to the level's win and fail on the hub it was given: the level's, when bound in its context.
    void Construct() override;

    void RegisterWatcher(Complexity::IWatcherGameComplexityTuner& watcher) { _watchers.push_back(&watcher); }
    // Clamped to 0..1 and kept to 3 decimals.
    void SetBias(float value);
    float bias() const;

    // What the level's win and fail signals run.
    void OnLevelWin();
    void OnLevelFail();

    SaveProperties::GameComplexityTunerBiasSaveProperty* biasSaveProperty = nullptr;

private:
    const TunerSettings& settings() const;

    const TunerSettings* _settings = nullptr;
    std::vector<Complexity::IWatcherGameComplexityTuner*> _watchers;
    std::vector<std::shared_ptr<OrvexSignals::Api::ISignalCallback>> _subscriptions;

public:
    ~GameComplexityTunerCalculateController() override;
};

}  // namespace OrvexCore::Game::Controllers
