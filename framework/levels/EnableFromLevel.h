#pragma once

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"
#include "framework/saves/LevelNumSaveProperty.h"

namespace OrvexCore::Game::Levels {

// Keeps its object only from a level number on: when it starts, the object stays active exactly when the
// saved level number is at least `_fromLevel`.
class EnableFromLevel : public engine::Behaviour, public engine::IInjectable {
public:
    int _fromLevel = 0;

    void Inject(engine::Injector& injector) override;

    SaveProperties::LevelNumSaveProperty* levelNumSaveProperty = nullptr;

protected:
    void Start() override;
};

}  // namespace OrvexCore::Game::Levels
