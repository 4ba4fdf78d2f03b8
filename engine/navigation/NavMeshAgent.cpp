/*
 * Walks an object along corners planned by the navigation world. SetDestination leads to Plan,
 * which fills path_ and the matching distances in tail_; each Update replans if the world's
 * version has changed, advances with Follow and then lets Avoid push the agent off its neighbours,
 * which can cause another replan. corner_ is the index of the corner being walked to and means
 * something only together with path_ and tail_, so the three change together. A walk ends in
 * Arrive, Refuse or ResetPath, and each leaves in remaining_ the distance to report without a
 * path.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr std::size_t kPathRoom = 64;

Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

// Segments that change height are links between floors; the floors themselves are level.
constexpr float kLevelTolerance = 0.05f;

}  // namespace

bool NavMeshAgent::SetDestination(Vector3 target) {
    // Stored before the checks, so destination() also reports a refused target.
    destination_ = target;
    if (!IsFinite(target)) {
        Log::Error("Navigation agent of " + gameObject().name() +
                   " was sent to a point that is not a number");
        Refuse(NavPathStatus::Invalid);
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Navigation agent of " + gameObject().name() +
                     " is disabled and cannot take a destination");
        Refuse(NavPathStatus::None);
        return false;
    }
    return Plan(target);
}

float NavMeshAgent::remainingDistance() const {
    // Measured afresh while walking; otherwise the value left by the last arrival, refusal or
    // reset.
    return hasPath_ ? RemainingFrom(transform().position()) : remaining_;
}

Vector3 NavMeshAgent::steeringTarget() const {
    return hasPath_ && corner_ < path_.corners.size() ? path_.corners[corner_] : transform().position();
}

void NavMeshAgent::ResetPath() {
    path_.Clear();
    tail_.clear();
    corner_ = 0;
    hasPath_ = false;
    currentSpeed_ = 0.0f;
    velocity_ = Vector3::zero();
    remaining_ = 0.0f;
}

// The path is dropped only after a landing point is found, so a failed warp changes neither
// position nor path.
bool NavMeshAgent::Warp(Vector3 position) {
    if (!IsFinite(position)) return false;
    NavigationWorld& nav = world();
    auto landing = nav.SamplePosition(position, nav.settings().snapDistance);
    if (!landing) return false;
    transform().SetPosition(*landing);
    ResetPath();
    return true;
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    if (CheckSetting(metresPerSecond, "speed")) speed_ = metresPerSecond;
}

void NavMeshAgent::SetAcceleration(float metresPerSecondSquared) {
    if (CheckSetting(metresPerSecondSquared, "acceleration")) acceleration_ = metresPerSecondSquared;
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) {
    if (CheckSetting(degreesPerSecond, "angular speed")) angularSpeed_ = degreesPerSecond;
}

void NavMeshAgent::SetStoppingDistance(float metres) {
    if (CheckSetting(metres, "stopping distance")) stoppingDistance_ = metres;
}

void NavMeshAgent::SetRadius(float metres) {
    if (CheckSetting(metres, "radius")) radius_ = metres;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        // Speed restarts from zero, so a resumed agent accelerates again instead of jumping to its
        // old pace.
        currentSpeed_ = 0.0f;
        velocity_ = Vector3::zero();
    }
}

void NavMeshAgent::OnEnable() {
    world().RegisterAgent(*this);
    // Room for the corners of a long walk across a floor and up the stairs, so that planning one in a
    // steady game does not allocate.
    path_.corners.reserve(kPathRoom);
    tail_.reserve(kPathRoom);
}

void NavMeshAgent::OnDisable() {
    // The path does not survive disabling; a re-enabled agent needs a new destination.
    ResetPath();
}

void NavMeshAgent::Update() {
    const float dt = engine().time().deltaTime();
    // Comes before the stopped check, so a stopped agent also keeps its path up to date. If
    // replanning fails, Refuse has already dropped the path and the frame ends here.
    if (hasPath_ && pathVersion_ != world().version() && !Plan(destination_)) return;
    if (stopped_) return;
    if (hasPath_) Follow(dt);
    // Runs without a path too, so idle agents make way.
    Avoid(dt);
}

bool NavMeshAgent::Plan(Vector3 target) {
    NavigationWorld& nav = world();
    // Halfway up the stairs there is no ground to start from: the new walk starts where the stairs end.
    const Vector3 from = OnLink() ? path_.corners[corner_] : transform().position();
    // `from` is a copy because this call overwrites path_, which it may have come from.
    const bool found = nav.CalculatePath(from, target, path_);
    pathVersion_ = nav.version();
    if (!found) {
        Refuse(path_.status);
        return false;
    }
    const auto& corners = path_.corners;
    // tail_[i] is the path length from corner i to the end. Legs of 3 and 4 m give {7, 4, 0},
    // filled from the back.
    tail_.assign(corners.size(), 0.0f);
    // Needs at least one corner, as size() - 1 would wrap on an empty path. With three corners i
    // takes 1, then 0.
    for (std::size_t i = corners.size() - 1; i-- > 0;)
        tail_[i] = tail_[i + 1] + Vector3::Distance(corners[i], corners[i + 1]);
    corner_ = 0;
    hasPath_ = true;
    float remaining = RemainingFrom(transform().position());
    // A target already within the stopping distance counts as reached at once, and the plan still
    // succeeds.
    if (remaining <= stoppingDistance_) Arrive(remaining);
    return true;
}

void NavMeshAgent::Refuse(NavPathStatus why) {
    ResetPath();
    path_.status = why;
    // Must follow ResetPath, which sets remaining_ to 0.
    remaining_ = std::numeric_limits<float>::infinity();
}

void NavMeshAgent::Follow(float dt) {
    const auto& corners = path_.corners;
    Vector3 position = transform().position();
    const float toStop = RemainingFrom(position) - stoppingDistance_;
    if (toStop <= 0.0f) {
        Arrive(toStop + stoppingDistance_);
        return;
    }
    // Braking caps the speed at sqrt(2 * a * d), the fastest pace that can still stop within d. At
    // 8 m/s² that is 4 m/s with 1 m left, above the default 3.5, but 2 m/s with 0.25 m left.
    float desired = speed_;
    if (autoBraking_ && acceleration_ > 0.0f)
        desired = std::min(desired, std::sqrt(2.0f * acceleration_ * toStop));
    currentSpeed_ =
        acceleration_ > 0.0f ? Mathf::MoveTowards(currentSpeed_, desired, acceleration_ * dt) : desired;

    // Capped by the distance to the stopping point, so a long frame cannot overshoot it.
    float step = std::min(currentSpeed_ * dt, toStop);
    Vector3 heading;
    // One step may pass several corners: with 0.5 m to go and a corner 0.2 m away, the agent lands
    // on the corner and spends the other 0.3 m on the next leg. Corners closer than 1e-6 keep the
    // earlier heading, which avoids dividing by zero.
    while (step > 0.0f && corner_ < corners.size()) {
        Vector3 toCorner = corners[corner_] - position;
        float distance = toCorner.magnitude();
        if (distance > 1e-6f) heading = toCorner / distance;
        if (distance <= step) {
            position = corners[corner_++];
            step -= distance;
        } else {
            position += heading * step;
            step = 0.0f;
        }
    }
    transform().SetPosition(position);
    // With a zero dt nothing moved and there is no heading, so the last velocity stays.
    if (dt > 0.0f) velocity_ = heading * currentSpeed_;
    if (updateRotation_) Turn(heading, dt);
    const float remaining = RemainingFrom(position);
    // The small tolerance absorbs rounding that would otherwise leave a sliver of path to walk.
    if (remaining - stoppingDistance_ <= 1e-4f) Arrive(remaining);
}

// Leaves the corners in path_ for callers to read but moves corner_ past the end, so no corner
// counts as current.
void NavMeshAgent::Arrive(float remaining) {
    hasPath_ = false;
    corner_ = path_.corners.size();
    currentSpeed_ = 0.0f;
    velocity_ = Vector3::zero();
    remaining_ = remaining;
}

// Sums a push away from each overlapping agent on the same floor, applies a limited part of it,
// and replans if that hides the next corner. Agents on a link are left alone, since there is no
// grid ground beneath them to step onto.
void NavMeshAgent::Avoid(float dt) {
    if (dt <= 0.0f || radius_ <= 0.0f || OnLink()) return;
    NavigationWorld& nav = world();
    Vector3 position = transform().position();
    if (!nav.IsWalkable(position)) return;
    const Vector3 heading = Flat(velocity_).normalized();
    // A unit heading has squared length 1, so 0.5 tells it apart from a zero one.
    const bool moving = heading.sqrMagnitude() > 0.5f;
    // The heading turned a quarter to the right: (0, 0, 1) gives (1, 0, 0).
    const Vector3 right(heading.z, 0.0f, -heading.x);

    Vector3 push;
    for (const Handle<NavMeshAgent>& handle : nav.agents()) {
        const NavMeshAgent* other = handle.get();
        if (other == this || !other) continue;
        Vector3 there = other->transform().position();
        if (std::abs(there.y - position.y) > NavigationWorld::kFloorTolerance) continue;
        Vector3 away = Flat(position - there);
        float distance = away.magnitude();
        float reach = radius_ + other->radius_;
        if (distance >= reach) continue;
        Vector3 direction;
        if (moving) {
            // A walker steps aside, to its right when the other is dead ahead; those behind make way for it.
            float side = distance > 1e-4f ? Vector3::Dot(away / distance, right) : 0.0f;
            bool ahead = Vector3::Dot(there - position, heading) > 0.0f;
            // The push is purely sideways, so a walker gives way without being shoved back along
            // its path.
            if (std::abs(side) > 0.05f) {
                direction = right * (side > 0.0f ? 1.0f : -1.0f);
            } else if (ahead || distance <= 1e-4f) {
                direction = right;
            } else {
                continue;
            }
        } else if (distance > 1e-4f) {
            direction = away / distance;
        } else {
            // Two idle agents on one spot have no direction between them; comparing ids sends them
            // opposite ways.
            direction = Vector3(GetInstanceID() < other->GetInstanceID() ? -1.0f : 1.0f, 0.0f, 0.0f);
        }
        // Weighted by overlap: radii of 0.3 each at 0.4 m apart overlap by 0.2, of which this
        // agent takes 0.1.
        push += direction * (reach - distance);
    }
    if (push.sqrMagnitude() < 1e-12f) return;
    // Each of a pair takes half the overlap, no faster than it walks.
    Vector3 step = Vector3::ClampMagnitude(push * 0.5f, std::max(speed_, 1.0f) * dt);
    Vector3 moved = position + step;
    // If the full step leaves the walkable ground, the agent slides along x alone, then z alone,
    // and otherwise stays put.
    if (!nav.IsWalkable(moved)) {
        moved = position + Vector3(step.x, 0.0f, 0.0f);
        if (!nav.IsWalkable(moved)) moved = position + Vector3(0.0f, 0.0f, step.z);
        if (!nav.IsWalkable(moved)) return;
    }
    transform().SetPosition(moved);
    // The push may have put a blocked cell between the agent and its corner, and Follow walks
    // straight at corners without checking.
    if (hasPath_ && corner_ < path_.corners.size() && !nav.LineOfSight(moved, path_.corners[corner_]))
        Plan(destination_);
}

void NavMeshAgent::Turn(Vector3 heading, float dt) {
    Vector3 flat = Flat(heading);
    if (angularSpeed_ <= 0.0f || flat.sqrMagnitude() < 1e-8f) return;
    Vector3 forward = Flat(transform().forward());
    // Yaw in degrees, 0 along +z and 90 along +x. An object facing straight up or down has no yaw
    // and counts as 0.
    float current = forward.sqrMagnitude() > 1e-8f ? std::atan2(forward.x, forward.z) * Mathf::Rad2Deg : 0.0f;
    float target = std::atan2(flat.x, flat.z) * Mathf::Rad2Deg;
    float next = Mathf::MoveTowardsAngle(current, target, angularSpeed_ * dt);
    // Applies only the change in yaw, in front of the current rotation, so any tilt is kept. From
    // 0 towards 90 at 120 degrees per second, a frame of 0.1 s turns 12.
    transform().SetRotation(Quaternion::AngleAxis(Mathf::DeltaAngle(current, next), Vector3::up()) *
                            transform().rotation());
}

// Compares the current corner with the one before it, so the first corner is never on a link.
bool NavMeshAgent::OnLink() const {
    if (!hasPath_ || corner_ == 0 || corner_ >= path_.corners.size()) return false;
    return std::abs(path_.corners[corner_].y - path_.corners[corner_ - 1].y) > kLevelTolerance;
}

float NavMeshAgent::RemainingFrom(Vector3 position) const {
    // Past the last corner nothing is left; this also keeps both lookups below in range.
    if (corner_ >= path_.corners.size()) return 0.0f;
    return Vector3::Distance(position, path_.corners[corner_]) + tail_[corner_];
}

bool NavMeshAgent::CheckSetting(float value, const char* name) const {
    // NaN fails the first comparison and infinity the second, so neither reaches the movement
    // maths.
    if (value >= 0.0f && std::isfinite(value)) return true;
    std::ostringstream out;
    out << "Navigation agent of " << gameObject().name() << " cannot take " << value << " as its " << name
        << "; it keeps the previous value";
    Log::Error(out.str());
    return false;
}

NavigationWorld& NavMeshAgent::world() const {
    return engine().navigation();
}

}  // namespace engine
