#pragma once

#include "framework/saves/TheSaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// How many levels the player has completed: the level to play next.
class LevelNumSaveProperty : public TheSaveProperty<int> {
public:
    LevelNumSaveProperty() : TheSaveProperty<int>("Level", 0) {}
    explicit LevelNumSaveProperty(engine::SaveStore& store) : TheSaveProperty<int>(store, "Level", 0) {}
};

}  // namespace OrvexCore::Game::SaveProperties
