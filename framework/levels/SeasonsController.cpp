/*
 * Works out the running level's step within its season and stores it in stepModel. Initialize
 * needs the manager's collection and actualLevelIndex to be set already. On an early return
 * stepModel is not assigned, so users must allow for null.
 */
#include "framework/levels/SeasonsController.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/levels/LevelManager.h"
#include "framework/levels/StoryLevelsCollectionWithSeasons.h"

namespace OrvexCore::Game::Levels {

void SeasonsController::Inject(engine::Injector& injector) {
    injector.Get(levelManager);
}

void SeasonsController::Initialize() {
    // The cast gives null for a missing collection as well as for one without seasons, so one test
    // covers both.
    auto* seasons = levelManager
                        ? dynamic_cast<StoryLevelsCollectionWithSeasons*>(levelManager->collection.get())
                        : nullptr;
    if (!seasons) {
        engine::Log::Error("Use LevelsCollectionWithSeasons or disable seasons feature.");
        return;
    }
    const int index = levelManager->actualLevelIndex;
    const LevelRefs& story = levelManager->levelsRef();
    if (index < 0 || index >= static_cast<int>(story.size())) return;
    const LevelRefs refs = seasons->GetLevelRefsBySeason(seasons->GetSeasonForLevelIndex(index));
    int step = 0;
    for (size_t i = 0; i < refs.size(); ++i) {
        // The story index is turned into a place in the season by identifier. With seasons of 5
        // and 4 levels, index 6 is the second season's second level, giving step 1 of 4.
        if (refs[i]->AssetGUID() == story[static_cast<size_t>(index)]->AssetGUID()) {
            step = static_cast<int>(i);
            break;
        }
    }
    stepModel = std::make_unique<Models::StepModel>(step, static_cast<int>(refs.size()));
}

}  // namespace OrvexCore::Game::Levels
