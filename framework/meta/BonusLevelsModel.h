#pragma once

#include "framework/controllers/CoreModel.h"
#include "framework/levels/LevelsCollection.h"

namespace OrvexCore::Game::Models {

// Carries the bonus level chosen to be played across the scene reload that starts it.
class BonusLevelsModel : public CoreModel {
public:
    bool isCurrLevelBonus = false;
    Levels::LevelRef levelRefToPlay;

    bool IsLevelGoingToBeBonus() const { return static_cast<bool>(levelRefToPlay); }
};

}  // namespace OrvexCore::Game::Models
