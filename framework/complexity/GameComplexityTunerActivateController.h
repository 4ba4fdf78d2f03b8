#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/controllers/ControllerInternal.h"
#include "framework/levels/OCLevelFacade.h"
#include "framework/saves/GameComplexityTunerBiasSaveProperty.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/settings/UserRank.h"
#include "framework/tools/CompareOperation.h"

namespace OrvexCore::Game::Controllers {

// At each level start, ranks the player from the stored bias and shows the level's rank-dependent
// objects that suit that rank. Bound in a level's context, it does so when it is constructed.
class GameComplexityTunerActivateController : public ControllerInternal<Levels::OCLevelFacade> {
public:
    using TunerSettings = Settings::GameCoreSettings::GameComplexityTuner;

    GameComplexityTunerActivateController() = default;
    GameComplexityTunerActivateController(
        SaveProperties::GameComplexityTunerBiasSaveProperty& biasSaveProperty, const TunerSettings& settings)
        : _biasSaveProperty(&biasSaveProperty), _settings(&settings) {}

    void Inject(engine::Injector& injector) override;
    // Activates the running level; a rank table that covers no bias is logged and the level's
    // rank-dependent objects stay hidden.
    void Construct() override;

    // Ranks the player and sets every activator under `levelRoot` (inactive ones included).
    void ActivateLevel(engine::GameObject& levelRoot);
    // The tuner is on and the level does not opt out with a LevelGCTDisable.
    static bool IsGCTEnable(const TunerSettings& settings, const Levels::Level* level);

    // Throws std::runtime_error "Smth wrong with rankToBias. Bias: {0}" when no entry covers the bias.
    Settings::UserRank GetUserRank(float bias) const;
    static bool IsActive(Tools::CompareOperation op, int userRank, int activatorRank);

private:
    const TunerSettings& settings() const {
        return _settings ? *_settings : Settings::GameCoreSettings::def().gameComplexityTuner;
    }

    SaveProperties::GameComplexityTunerBiasSaveProperty* _biasSaveProperty = nullptr;
    const TunerSettings* _settings = nullptr;
};

}  // namespace OrvexCore::Game::Controllers
