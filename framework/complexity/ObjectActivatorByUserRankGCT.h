#pragma once

#include "framework/controllers/CoreBehaviour.h"
#include "framework/settings/UserRank.h"
#include "framework/tools/CompareOperation.h"

namespace OrvexCore::Game::Behaviours {

// A level object that exists only for some player ranks: hidden when it wakes, shown by the complexity
// tuner at the level's start when the player's rank compares to `_rank` as `_activateWhenUserRank` says.
class ObjectActivatorByUserRankGCT : public CoreBehaviour {
public:
    Tools::CompareOperation _activateWhenUserRank = Tools::CompareOperation::GreatEqual;
    Settings::UserRank _rank = Settings::UserRank::None;

protected:
    void Awake() override;
};

// Placed on a level: the complexity tuner is off for it.
class LevelGCTDisable : public engine::Behaviour {};

// Markers for the game's watchers: objects the player may touch, and objects that count against them.
class CanBeTouchedGCT : public engine::Behaviour {};
class ShouldNotBeTouchedGCT : public engine::Behaviour {};

}  // namespace OrvexCore::Game::Behaviours
