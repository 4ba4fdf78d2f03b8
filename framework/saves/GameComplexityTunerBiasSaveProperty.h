#pragma once

#include "framework/saves/TheSaveProperty.h"

namespace OrvexCore::Game::SaveProperties {

// The player's strength as the complexity tuner sees it; a new player counts as strong.
class GameComplexityTunerBiasSaveProperty : public TheSaveProperty<float> {
public:
    GameComplexityTunerBiasSaveProperty() : TheSaveProperty<float>("GameComplexityTunerBias", 1.0f) {}
    explicit GameComplexityTunerBiasSaveProperty(engine::SaveStore& store)
        : TheSaveProperty<float>(store, "GameComplexityTunerBias", 1.0f) {}
};

}  // namespace OrvexCore::Game::SaveProperties
