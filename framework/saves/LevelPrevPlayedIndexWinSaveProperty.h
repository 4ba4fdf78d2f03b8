/*
 * Binds a saved bool to the key "LevelPrevPlayedWin"; with true as the default, a player without a
 * saved result counts as having won.
 */
#pragma once

#include "framework/saves/TheSaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// Whether the previous level was won.
class LevelPrevPlayedIndexWinSaveProperty : public TheSaveProperty<bool> {
public:
    LevelPrevPlayedIndexWinSaveProperty() : TheSaveProperty<bool>("LevelPrevPlayedWin", true) {}
    explicit LevelPrevPlayedIndexWinSaveProperty(engine::SaveStore& store)
        : TheSaveProperty<bool>(store, "LevelPrevPlayedWin", true) {}
};

}  // namespace OrvexCore::Game::SaveProperties
