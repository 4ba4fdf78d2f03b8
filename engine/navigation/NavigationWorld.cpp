/*
 * Stores floor areas, obstacles and links by id and answers queries from a mesh baked out of them.
 * Each accepted change only marks the mesh stale and raises the version; the next query that needs
 * the mesh rebuilds it, so a batch of changes costs one bake. Queries must therefore go through
 * the bake check before they touch the mesh. Query points are tested for being finite first, so
 * bad input triggers no bake. The agent list is separate from the mesh and is pruned when it is
 * read.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

#include "engine/events/Log.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

namespace {

// Shapes are refused beyond this distance from the origin, which keeps every grid's arithmetic sound.
constexpr float kWorldLimit = 1.0e6f;

// The limit applies to each coordinate by itself, and exactly 1.0e6 still passes.
bool InWorld(float v) {
    return std::isfinite(v) && std::abs(v) <= kWorldLimit;
}

bool InWorld(Vector3 v) {
    return InWorld(v.x) && InWorld(v.y) && InWorld(v.z);
}

// Replaces a setting that fails `valid` by its default, with a logged error.
template <class T, class Valid>
void Check(T& value, T fallback, const char* name, Valid valid) {
    // The range tests are written so that a NaN fails them, as every comparison with it is false;
    // it is then replaced like any other bad value.
    if (valid(value)) return;
    std::ostringstream out;
    out << "Navigation setting " << name << " cannot be " << value << "; using " << fallback;
    Log::Error(out.str());
    value = fallback;
}

}  // namespace

NavigationWorld::NavigationWorld(NavSettings settings) {
    SetSettings(settings);
}

void NavigationWorld::SetSettings(const NavSettings& settings) {
    const NavSettings defaults;
    settings_ = settings;
    Check(settings_.cellSize, defaults.cellSize, "cellSize",
          [](float v) { return v >= 0.01f && v <= 10.0f; });
    Check(settings_.agentRadius, defaults.agentRadius, "agentRadius",
          [](float v) { return v >= 0.0f && v < 100.0f; });
    Check(settings_.agentHeight, defaults.agentHeight, "agentHeight",
          [](float v) { return v > 0.0f && v < 1000.0f; });
    Check(settings_.stepHeight, defaults.stepHeight, "stepHeight",
          [](float v) { return v >= 0.0f && v < 1000.0f; });
    Check(settings_.snapDistance, defaults.snapDistance, "snapDistance",
          [](float v) { return v >= 0.0f && v < 1000.0f; });
    Check(settings_.maxExpandedNodes, defaults.maxExpandedNodes, "maxExpandedNodes",
          [](int v) { return v >= 1; });
    Check(settings_.maxCellsPerFloor, defaults.maxCellsPerFloor, "maxCellsPerFloor",
          [](int v) { return v >= 1; });
    // Cell size, clearance and heights shape the grid itself, so new settings make the mesh stale
    // too.
    Changed();
}

int NavigationWorld::AddFloorArea(const FloorArea& area) {
    if (!InWorld(area.height) || !InWorld(area.minX) || !InWorld(area.minZ) || !InWorld(area.maxX) ||
        !InWorld(area.maxZ)) {
        Log::Error("Navigation floor area with a coordinate that is not a number or too far out is refused");
        return -1;
    }
    // Opposite corners may come in either order; the stored area has its minimum first on both
    // axes.
    FloorArea sorted{area.height, std::min(area.minX, area.maxX), std::min(area.minZ, area.maxZ),
                     std::max(area.minX, area.maxX), std::max(area.minZ, area.maxZ)};
    // The three kinds of shape draw ids from one counter that only rises, so an id names at most
    // one shape ever. A refused shape uses none up.
    areas_.emplace(nextId_, sorted);
    Changed();
    return nextId_++;
}

int NavigationWorld::AddObstacle(const ObstacleBox& box) {
    if (!InWorld(box.min) || !InWorld(box.max)) {
        Log::Error("Navigation obstacle with a coordinate that is not a number or too far out is refused");
        return -1;
    }
    obstacles_.emplace(nextId_, ObstacleBox{Vector3::Min(box.min, box.max), Vector3::Max(box.min, box.max)});
    Changed();
    return nextId_++;
}

int NavigationWorld::AddLink(const NavLink& link) {
    if (!InWorld(link.start) || !InWorld(link.end)) {
        Log::Error("Navigation link with a coordinate that is not a number or too far out is refused");
        return -1;
    }
    links_.emplace(nextId_, link);
    Changed();
    return nextId_++;
}

void NavigationWorld::RemoveFloorArea(int id) {
    // An unknown id changes nothing, so it must not cause a new bake or make agents plan again.
    if (areas_.erase(id) == 0) {
        Log::Warning("No navigation floor area has id " + std::to_string(id));
        return;
    }
    Changed();
}

void NavigationWorld::RemoveObstacle(int id) {
    if (obstacles_.erase(id) == 0) {
        Log::Warning("No navigation obstacle has id " + std::to_string(id));
        return;
    }
    Changed();
}

void NavigationWorld::RemoveLink(int id) {
    if (links_.erase(id) == 0) {
        Log::Warning("No navigation link has id " + std::to_string(id));
        return;
    }
    Changed();
}

// The id counter is not reset, so an id from before the clear cannot remove a shape added later.
void NavigationWorld::Clear() {
    areas_.clear();
    obstacles_.clear();
    links_.clear();
    Changed();
}

std::optional<Vector3> NavigationWorld::SamplePosition(Vector3 point, float maxDistance) {
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!IsFinite(point) || !(maxDistance >= 0.0f)) return std::nullopt;
    BakeIfChanged();
    auto sample = mesh_.SampleNode(point, maxDistance);
    if (!sample) return std::nullopt;
    return sample->point;
}

bool NavigationWorld::CalculatePath(Vector3 from, Vector3 to, NavPath& path) {
    if (!IsFinite(from) || !IsFinite(to)) {
        // Clearing first keeps the corners of an earlier query from being taken for this one's.
        path.Clear();
        path.status = NavPathStatus::Invalid;
        return false;
    }
    BakeIfChanged();
    return finder_.FindPath(mesh_, from, to, settings_.snapDistance, settings_.maxExpandedNodes, path);
}

bool NavigationWorld::IsWalkable(Vector3 point) {
    if (!IsFinite(point)) return false;
    BakeIfChanged();
    int floor = mesh_.FloorNear(point, kFloorTolerance);
    return floor >= 0 && mesh_.floor(floor).IsWalkableAt(point);
}

bool NavigationWorld::LineOfSight(Vector3 from, Vector3 to) {
    if (!IsFinite(from) || !IsFinite(to)) return false;
    BakeIfChanged();
    int floor = mesh_.FloorNear(from, kFloorTolerance);
    // Both points must resolve to the same floor, as the line is tested on a single grid.
    return floor >= 0 && floor == mesh_.FloorNear(to, kFloorTolerance) &&
           mesh_.floor(floor).LineOfSight(from, to);
}

const NavMesh& NavigationWorld::mesh() {
    BakeIfChanged();
    return mesh_;
}

void NavigationWorld::RegisterAgent(NavMeshAgent& agent) {
    // Registering twice keeps one entry, so an agent may add itself on each enable.
    auto known = std::find_if(agents_.begin(), agents_.end(),
                              [&](const Handle<NavMeshAgent>& h) { return h.get() == &agent; });
    if (known == agents_.end()) agents_.emplace_back(&agent);
}

const std::vector<Handle<NavMeshAgent>>& NavigationWorld::agents() {
    // Disabled agents are erased, not just skipped, so an agent enabled again has to register anew
    // to be listed.
    agents_.erase(
        std::remove_if(agents_.begin(), agents_.end(),
                       [](const Handle<NavMeshAgent>& h) { return !h || !h->enabledInLifecycle(); }),
        agents_.end());
    return agents_;
}

void NavigationWorld::Changed() {
    baked_ = false;
    ++version_;
}

void NavigationWorld::BakeIfChanged() {
    if (baked_) return;
    std::vector<FloorArea> areas;
    std::vector<ObstacleBox> obstacles;
    std::vector<NavLink> links;
    // The maps iterate by rising id, so shapes reach the bake in the order they were added.
    for (const auto& [id, area] : areas_) areas.push_back(area);
    for (const auto& [id, box] : obstacles_) obstacles.push_back(box);
    for (const auto& [id, link] : links_) links.push_back(link);
    mesh_ = NavMesh::Build(areas, obstacles, links, settings_);
    // Set only after the build, so a build that throws leaves the mesh marked stale and the next
    // query tries again.
    baked_ = true;
}

}  // namespace engine
