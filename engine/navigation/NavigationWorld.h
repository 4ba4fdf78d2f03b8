#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavGrid.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavPathFinder.h"
#include "engine/navigation/NavSettings.h"
#include "engine/scene/Handle.h"

namespace engine {

class NavMeshAgent;

// The walkable ground of one engine: the floor areas, obstacles and links it is made of, baked into a
// NavMesh on the first query after a change; path and position queries over it; and the agents that keep
// clear of each other.
class NavigationWorld {
public:
    explicit NavigationWorld(NavSettings settings = {});

    const NavSettings& settings() const { return settings_; }
    // Values out of range are logged and replaced by their defaults.
    void SetSettings(const NavSettings& settings);

    // Each returns an id to remove the shape by; a shape with a coordinate that is not a number or lies more
    // than 1000 km out is logged and refused with -1.
    int AddFloorArea(const FloorArea& area);
    int AddObstacle(const ObstacleBox& box);
    int AddLink(const NavLink& link);
    void RemoveFloorArea(int id);
    void RemoveObstacle(int id);
    void RemoveLink(int id);
    void Clear();

    // Changes with every change of the walkable ground; agents re-plan when it does.
    std::uint64_t version() const { return version_; }

    // The walkable point nearest to `point`, at most `maxDistance` away.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);
    // The walk from `from` to `to`: both ends snap to walkable ground within the snap distance, then the
    // grid is searched up to the node cap. True when `path` holds a complete walk.
    bool CalculatePath(Vector3 from, Vector3 to, NavPath& path);
    // Whether the point stands on a walkable cell of the floor nearest in height, at most 1 m away.
    bool IsWalkable(Vector3 point);
    // Whether the straight walk between two points of one floor stays on walkable cells.
    bool LineOfSight(Vector3 from, Vector3 to);
    const NavMesh& mesh();

    // Agents add themselves when enabled; the list leaves out those that have gone or are disabled.
    void RegisterAgent(NavMeshAgent& agent);
    const std::vector<Handle<NavMeshAgent>>& agents();

    static constexpr float kFloorTolerance = 1.0f;

private:
    void Changed();
    void BakeIfChanged();

    NavSettings settings_;
    std::map<int, FloorArea> areas_;
    std::map<int, ObstacleBox> obstacles_;
    std::map<int, NavLink> links_;
    int nextId_ = 1;
    bool baked_ = false;
    std::uint64_t version_ = 0;
    NavMesh mesh_;
    NavPathFinder finder_;
    std::vector<Handle<NavMeshAgent>> agents_;
};

}  // namespace engine
