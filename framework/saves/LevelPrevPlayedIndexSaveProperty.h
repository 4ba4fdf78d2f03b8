#pragma once

#include "framework/saves/TheSaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// The index of the last level the random loop chose.
class LevelPrevPlayedIndexSaveProperty : public TheSaveProperty<int> {
public:
    LevelPrevPlayedIndexSaveProperty() : TheSaveProperty<int>("LevelPrevPlayed", -1) {}
    explicit LevelPrevPlayedIndexSaveProperty(engine::SaveStore& store)
        : TheSaveProperty<int>(store, "LevelPrevPlayed", -1) {}
};

}  // namespace OrvexCore::Game::SaveProperties
