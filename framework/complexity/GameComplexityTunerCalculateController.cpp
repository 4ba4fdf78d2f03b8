/*
 * Maintains the saved skill bias from level results. Construct subscribes to the win and fail
 * signals; a win averages the old bias with the share of points the watchers report, and a fail
 * scales the bias down. Both write through SetBias, which clamps and rounds, and read through
 * bias(), which guards against bad saved values.
 */
#include "framework/complexity/GameComplexityTunerCalculateController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "framework/levels/LevelSignals.h"

namespace OrvexCore::Game::Controllers {

namespace {

std::string Decimals(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    std::string out = text;
    // Zeros are trimmed only behind a decimal point, so 10 stays whole. With 3 digits, 0.5 gives
    // 0.500 and then 0.5, and 1 gives 1.000 and then 1.
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out;
}

void LogCalculate(const std::string& line) {
    engine::Log::Info("<b>[GCT Calculate]</b> " + line);
}

}  // namespace

void GameComplexityTunerCalculateController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.Get(biasSaveProperty);
    TunerSettings* injected = nullptr;
    injector.TryGet(injected);
    if (injected) _settings = injected;
}

GameComplexityTunerCalculateController::~GameComplexityTunerCalculateController() {
    // The callbacks capture this, so those still attached are taken off their signals before the
    // object goes.
    for (auto& subscription : _subscriptions)
        if (subscription && subscription->IsAddedToSignal()) subscription->Off();
}

void GameComplexityTunerCalculateController::Construct() {
    if (!hub) return;
    namespace Signals = Misc::OCSgnl;
    _subscriptions.push_back(
        hub->Get<Signals::LevelSignals::Win>().On([this](Levels::Level*) { OnLevelWin(); }));
    _subscriptions.push_back(
        hub->Get<Signals::LevelSignals::Fail>().On([this](Levels::Level*) { OnLevelFail(); }));
}

float GameComplexityTunerCalculateController::bias() const {
    const float saved = biasSaveProperty->value();
    // std::clamp would let NaN through, so values that are not finite are replaced first.
    if (!std::isfinite(saved)) return 1.0f;
    return std::clamp(saved, 0.0f, 1.0f);
}

void GameComplexityTunerCalculateController::SetBias(float value) {
    // A bias that is not a number would stick for ever; a new player's bias is the safe stand-in.
    if (std::isnan(value)) value = 1.0f;
    const double clamped = std::clamp(static_cast<double>(value), 0.0, 1.0);
    // For example, 0.73456 becomes 734.56, rounds to 735 and is saved as 0.735.
    biasSaveProperty->SetValue(static_cast<float>(std::nearbyint(clamped * 1000.0) / 1000.0));
}

void GameComplexityTunerCalculateController::OnLevelWin() {
    double scored = 0.0;
    double possible = 0.0;
    // Points are summed over the watchers before dividing, so a watcher with more possible points
    // weighs more. The watchers are not owned here and must still be alive when a win arrives.
    for (auto* watcher : _watchers) {
        const auto [a, b] = watcher->GetPoints();
        scored += a;
        possible += b;
    }
    const float old = bias();
    // Without any possible points the level says nothing about the player.
    if (!(possible > 0.0) || !std::isfinite(scored) || !std::isfinite(possible)) {
        LogCalculate("Win. No points were possible; the bias stays " + Decimals(old, 3) + ".");
        return;
    }
    const double levelBias = scored / possible;
    // With 6 of 8 points the level's bias is 0.75; an old bias of 0.5 then becomes 0.625.
    SetBias(static_cast<float>((levelBias + old) / 2.0));
    LogCalculate("Win. Level Bias: <color=#61BBFF>" + Decimals(levelBias, 3) +
                 "</color>; Bias: <color=#FFDC4C>" + Decimals(old, 3) + " -> " + Decimals(bias(), 3) +
                 "</color>");
}

void GameComplexityTunerCalculateController::OnLevelFail() {
    const float old = bias();
    // A reduction of 0.2 takes a bias of 0.5 to 0.4.
    SetBias((1.0f - settings().levelFailReduction.value()) * old);
    LogCalculate("Fail. Bias: <color=#FF3963>" + Decimals(old, 3) + " -> " + Decimals(bias(), 3) +
                 "</color>");
}

const GameComplexityTunerCalculateController::TunerSettings&
GameComplexityTunerCalculateController::settings() const {
    return _settings ? *_settings : Settings::GameCoreSettings::def().gameComplexityTuner;
}

}  // namespace OrvexCore::Game::Controllers
