/*
 * Hides the object when it wakes; showing it is left to others.
 */
#include "framework/complexity/ObjectActivatorByUserRankGCT.h"

#include "engine/scene/GameObject.h"

namespace OrvexCore::Game::Behaviours {

void ObjectActivatorByUserRankGCT::Awake() {
    gameObject().SetActive(false);
}

}  // namespace OrvexCore::Game::Behaviours
