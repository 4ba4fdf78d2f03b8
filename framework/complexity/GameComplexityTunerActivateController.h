#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/saves/GameComplexityTunerBiasSaveProperty.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/settings/UserRank.h"
#include "framework/tools/CompareOperation.h"

namespace OrvexCore::Game::Controllers {

// At each level start, ranks the player from the stored bias and shows the level's rank-dependent
// objects that suit that rank.
class GameComplexityTunerActivateController {
public:
    using TunerSettings = Settings::GameCoreSettings::GameComplexityTuner;

    GameComplexityTunerActivateController(
        SaveProperties::GameComplexityTunerBiasSaveProperty& biasSaveProperty, const TunerSettings& settings)
        : _biasSaveProperty(&biasSaveProperty), _settings(&settings) {}

    // Ranks the player and sets every activator under `levelRoot` (inactive ones included).
    void ActivateLevel(engine::GameObject& levelRoot);

    // Throws std::runtime_error "Smth wrong with rankToBias. Bias: {0}" when no entry covers the bias.
    Settings::UserRank GetUserRank(float bias) const;
    static bool IsActive(Tools::CompareOperation op, int userRank, int activatorRank);

private:
    SaveProperties::GameComplexityTunerBiasSaveProperty* _biasSaveProperty;
    const TunerSettings* _settings;
};

}  // namespace OrvexCore::Game::Controllers
