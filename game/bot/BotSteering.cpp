/*
 * Keeps a target, a list of corners leading to it and a watch on progress, and gives one stick
 * direction per call to Steer. SetTarget only resets this state; the path is computed in the next
 * Steer that needs it. Getting stuck starts a timed sidestep, which overrides the path until it
 * ends and then forces a new plan.
 */
#include "game/bot/BotSteering.h"

#include <cmath>

#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavigationWorld.h"

namespace hotel {

namespace {

// Points more than this apart in height stand on different storeys.
constexpr float kStoreyTolerance = 1.0f;

// Drops height: world x and z become the stick's x and y.
engine::Vector2 Flat(engine::Vector3 from, engine::Vector3 to) {
    return {to.x - from.x, to.z - from.z};
}

}  // namespace

bool BotSteering::Near(engine::Vector3 a, engine::Vector3 b, float radius) {
    return Flat(a, b).magnitude() <= radius && std::fabs(a.y - b.y) <= kStoreyTolerance;
}

void BotSteering::SetTarget(engine::Vector3 target, float arriveRadius) {
    // The bot sets its target again on every look. For the same spot the plan, the progress watch
    // and the stuck count must survive, or the bot would never give up.
    if (hasTarget_ && Near(target, target_, 0.05f)) {
        arriveRadius_ = arriveRadius;
        return;
    }
    hasTarget_ = true;
    target_ = target;
    arriveRadius_ = arriveRadius;
    arrived_ = false;
    planned_ = false;
    watching_ = false;
    detourUntil_ = -1.0;
    stuckCount_ = 0;
}

void BotSteering::Clear() {
    hasTarget_ = false;
    arrived_ = false;
    planned_ = false;
    watching_ = false;
    corners_.clear();
    stuckCount_ = 0;
}

engine::Vector2 BotSteering::Steer(engine::Vector3 feet, double now, engine::NavigationWorld& navigation) {
    if (!hasTarget_) return {};
    // Standing in a zone, a small drift must not start a walk; a larger one (pushed away) must.
    if (Near(feet, target_, arrived_ ? arriveRadius_ * 2.0f : arriveRadius_)) {
        arrived_ = true;
        // Time spent standing in the zone must not count as being stuck once walking resumes.
        watching_ = false;
        return {};
    }
    // The worker has been moved off the target, so the old corners no longer start from where it
    // stands.
    if (arrived_) planned_ = false;
    arrived_ = false;
    if (now < detourUntil_) return detour_;
    if (!planned_ || now - plannedAt_ >= tunables_.replanSeconds) Plan(feet, now, navigation);
    // The last corner is never skipped, because it is the target itself.
    while (nextCorner_ + 1 < corners_.size() && Near(feet, corners_[nextCorner_], tunables_.cornerRadius))
        ++nextCorner_;
    const engine::Vector3 corner = nextCorner_ < corners_.size() ? corners_[nextCorner_] : target_;
    engine::Vector2 heading = Flat(feet, corner);
    if (heading.magnitude() < 1e-4f) heading = Flat(feet, target_);
    heading = heading.normalized();
    WatchProgress(feet, now, heading);
    // WatchProgress may have begun a sidestep just now, which takes effect in this same frame.
    return now < detourUntil_ ? detour_ : heading;
}

void BotSteering::Plan(engine::Vector3 feet, double now, engine::NavigationWorld& navigation) {
    engine::NavPath path;
    corners_.clear();
    // The first corner is where the walk starts, so it is left out. Without a path the target is
    // the only corner, and the worker heads straight for it.
    if (navigation.CalculatePath(feet, target_, path) && path.corners.size() > 1)
        corners_.assign(path.corners.begin() + 1, path.corners.end());
    // The walk ends on the goal itself, not where the plan snapped it to.
    corners_.push_back(target_);
    nextCorner_ = 0;
    planned_ = true;
    plannedAt_ = now;
}

void BotSteering::WatchProgress(engine::Vector3 feet, double now, engine::Vector2 heading) {
    if (!watching_) {
        watching_ = true;
        checkpoint_ = feet;
        checkpointAt_ = now;
        return;
    }
    if (now - checkpointAt_ < tunables_.stuckSeconds) return;
    const bool madeWay = Flat(checkpoint_, feet).magnitude() >= tunables_.stuckDistance;
    checkpoint_ = feet;
    checkpointAt_ = now;
    if (madeWay) return;
    ++stuckCount_;
    // A quarter turn from the heading: going up the screen, (0, 1), the first sidestep is (-1, 0),
    // to the left, and the next is to the right.
    detour_ = engine::Vector2(-heading.y, heading.x) * detourSide_;
    detourSide_ = -detourSide_;
    detourUntil_ = now + tunables_.detourSeconds;
    planned_ = false;
}

}  // namespace hotel
