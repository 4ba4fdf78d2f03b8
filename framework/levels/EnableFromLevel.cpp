/*
 * Switches an object on or off once, at start, from the saved level number; without that property
 * its active state is left alone.
 */
#include "framework/levels/EnableFromLevel.h"

#include "engine/di/Injector.h"
#include "engine/scene/GameObject.h"

namespace OrvexCore::Game::Levels {

void EnableFromLevel::Inject(engine::Injector& injector) {
    injector.Get(levelNumSaveProperty);
}

void EnableFromLevel::Start() {
    if (!levelNumSaveProperty) return;
    gameObject().SetActive(levelNumSaveProperty->value() >= _fromLevel);
}

}  // namespace OrvexCore::Game::Levels
