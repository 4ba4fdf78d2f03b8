/*
 * Reads the tutorial flag with false as the default, and calls Finish whether or not the saves
 * were deleted.
 */
#include "game/core/TutorialLoading.h"

#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"
#include "game/core/SaveId.h"

namespace hotel {

void TutorialLoading::Load() {
    auto& saves = engine().saves();
    if (!saves.Load<bool>(std::string(SaveId::IsTutorialPassed), false)) saves.DeleteAll();
    Finish();
}

}  // namespace hotel
