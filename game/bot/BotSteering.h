#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/bot/BotTunables.h"

namespace engine {
class NavigationWorld;
}

namespace hotel {

// Turns "go there" into a stick direction each frame, as a player plans a walk with their eyes: a path
// over the walkable ground, walked corner by corner, planned again now and then; when the worker stops
// making way (furniture the plan did not know about, a guest in the way) it sidesteps and plans again.
class BotSteering {
public:
    explicit BotSteering(const BotTunables::Steering& tunables) : tunables_(tunables) {}

    // Plans afresh when the target is a new one.
    void SetTarget(engine::Vector3 target, float arriveRadius);
    void Clear();
    bool hasTarget() const { return hasTarget_; }
    engine::Vector3 target() const { return target_; }

    // The direction to hold the stick in this frame, x to the right of the screen (world x) and y up the
    // screen (world z); zero to let go, as on arrival.
    engine::Vector2 Steer(engine::Vector3 feet, double now, engine::NavigationWorld& navigation);

    bool arrived() const { return arrived_; }
    // Times the worker got stuck on the way to the current target.
    int stuckCount() const { return stuckCount_; }
    const std::vector<engine::Vector3>& corners() const { return corners_; }

    static bool Near(engine::Vector3 a, engine::Vector3 b, float radius);

private:
    void Plan(engine::Vector3 feet, double now, engine::NavigationWorld& navigation);
    // Notes whether the worker made way since the last check, and starts a sidestep when it did not.
    void WatchProgress(engine::Vector3 feet, double now, engine::Vector2 heading);

    BotTunables::Steering tunables_;
    bool hasTarget_ = false;
    engine::Vector3 target_;
    float arriveRadius_ = 0.25f;
    bool arrived_ = false;
    bool planned_ = false;
    std::vector<engine::Vector3> corners_;
    std::size_t nextCorner_ = 0;
    double plannedAt_ = 0.0;
    engine::Vector3 checkpoint_;
    double checkpointAt_ = 0.0;
    bool watching_ = false;
    double detourUntil_ = -1.0;
    engine::Vector2 detour_;
    float detourSide_ = 1.0f;
    int stuckCount_ = 0;
};

}  // namespace hotel
