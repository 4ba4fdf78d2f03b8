/*
 * Turns the stored bias into a user rank and sets each rank-dependent object of a level visible or
 * hidden by comparing its rank with the user's. Construct does this for the running level and
 * needs both a level and the bias property, or it does nothing. The rank comes from the settings
 * table, and a bias the table does not cover raises an error that Construct logs.
 */
#include "framework/complexity/GameComplexityTunerActivateController.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "framework/complexity/ObjectActivatorByUserRankGCT.h"

namespace OrvexCore::Game::Controllers {

namespace {

const char* RankName(Settings::UserRank rank) {
    switch (rank) {
        case Settings::UserRank::None:
            return "None";
        case Settings::UserRank::Newbie:
            return "Newbie";
        case Settings::UserRank::Trainee:
            return "Trainee";
        case Settings::UserRank::Virtuoso:
            return "Virtuoso";
        case Settings::UserRank::Expert:
            return "Expert";
        case Settings::UserRank::Hacker:
            return "Hacker";
    }
    return "Unknown";
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void GameComplexityTunerActivateController::Inject(engine::Injector& injector) {
    ControllerInternal::Inject(injector);
    injector.Get(_biasSaveProperty);
    TunerSettings* injected = nullptr;
    injector.TryGet(injected);
    // Injected settings replace those from the constructor; with neither, settings() falls back to
    // the game's defaults.
    if (injected) _settings = injected;
}

void GameComplexityTunerActivateController::Construct() {
    Levels::Level* running = levelFacade ? level() : nullptr;
    if (!running || !_biasSaveProperty) return;
    try {
        ActivateLevel(running->gameObject());
    } catch (const std::runtime_error& error) {
        engine::Log::Error(std::string("<b>[GCT LevelAdjust]</b> ") + error.what());
    }
}

bool GameComplexityTunerActivateController::IsGCTEnable(const TunerSettings& settings,
                                                        const Levels::Level* level) {
    // The setting is tested first, so a level is searched only when the tuner is on. A null level
    // has nothing to opt out with and counts as enabled.
    if (!settings.enable.value()) return false;
    return !level || !level->gameObject().GetComponentInChildren<Behaviours::LevelGCTDisable>(true);
}

void GameComplexityTunerActivateController::ActivateLevel(engine::GameObject& levelRoot) {
    float bias = _biasSaveProperty->value();
    // NaN fails every >= test and positive infinity exceeds any finite limit, so either could run
    // off the end of the rank table.
    if (!std::isfinite(bias)) bias = 1.0f;
    // This may throw, and it does so before any object has been touched.
    const Settings::UserRank rank = GetUserRank(bias);
    engine::Log::Info(std::string("<b>[GCT LevelAdjust]</b> User Rank: <color=#FFC61A>") + RankName(rank) +
                      "(" + std::to_string(static_cast<int>(rank)) + ")</color>; Bias: <color=#61BBFF>" +
                      Number(bias) + "</color>");
    for (auto* activator :
         levelRoot.GetComponentsInChildren<Behaviours::ObjectActivatorByUserRankGCT>(true)) {
        activator->gameObject().SetActive(IsActive(activator->_activateWhenUserRank, static_cast<int>(rank),
                                                   static_cast<int>(activator->_rank)));
    }
}

Settings::UserRank GameComplexityTunerActivateController::GetUserRank(float bias) const {
    // The first entry whose limit reaches the bias wins, so the limits must rise along the table.
    // With limits 0.3, 0.6 and 1, a bias of 0.5 passes over the first entry and takes the second;
    // 0.6 itself still belongs to the second.
    for (const auto& entry : settings().rankToBias) {
        if (entry.maxBias >= bias) return entry.rank;
    }
    throw std::runtime_error("Smth wrong with rankToBias. Bias: " + Number(bias));
}

bool GameComplexityTunerActivateController::IsActive(Tools::CompareOperation op, int userRank,
                                                     int activatorRank) {
    // The user's rank stands on the left: Great with user 3 and activator 2 is true, while Less is
    // false.
    switch (op) {
        case Tools::CompareOperation::Less:
            return userRank < activatorRank;
        case Tools::CompareOperation::LessEqual:
            return userRank <= activatorRank;
        case Tools::CompareOperation::Equal:
            return userRank == activatorRank;
        case Tools::CompareOperation::Great:
            return userRank > activatorRank;
        case Tools::CompareOperation::GreatEqual:
            return userRank >= activatorRank;
    }
    return false;
}

}  // namespace OrvexCore::Game::Controllers
