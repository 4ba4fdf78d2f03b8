#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavGrid.h"
#include "engine/navigation/NavJumpTable.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavSettings.h"

namespace engine {

// The baked walkable ground: one grid per floor, the links between them and which cells reach which.
// Nodes number the cells of all floors one after the other.
class NavMesh {
public:
    // Where a query point lands on the walkable ground.
    struct Sample {
        int node = -1;
        Vector3 point;
        float distance = 0.0f;
    };
    // One direction of a link, from the node at one end to the node at the other.
    struct LinkEdge {
        int from = -1;
        int to = -1;
        int link = -1;
        float cost = 0.0f;
    };
    // A link whose two ends were found on walkable ground.
    struct BakedLink {
        Vector3 startPoint;
        Vector3 endPoint;
        int startNode = -1;
        int endNode = -1;
        Vector3 PointAt(int node) const { return node == startNode ? startPoint : endPoint; }
    };

    // Areas less than this apart in height make one floor.
    static constexpr float kFloorMergeHeight = 0.5f;

    static NavMesh Build(const std::vector<FloorArea>& areas, const std::vector<ObstacleBox>& obstacles,
                         const std::vector<NavLink>& links, const NavSettings& settings);

    int floorCount() const { return static_cast<int>(floors_.size()); }
    const NavGrid& floor(int index) const { return floors_[index]; }
    int nodeCount() const { return floorBase_.empty() ? 0 : floorBase_.back(); }
    // The node of the first cell of a floor.
    int floorBase(int floor) const { return floorBase_[floor]; }
    int NodeOf(int floor, int x, int z) const { return floorBase_[floor] + floors_[floor].Index(x, z); }
    int FloorOfNode(int node) const;
    NavCell CellOfNode(int node) const;
    Vector3 NodeCenter(int node) const;

    const std::uint8_t* linkCells(int floor) const { return linkCell_.data() + floorBase_[floor]; }
    const NavJumpTable& jumps(int floor) const { return jumps_[floor]; }
    bool HasLinks(int node) const { return linkCell_[node] != 0; }
    std::pair<const LinkEdge*, const LinkEdge*> EdgesAt(int node) const;
    const std::vector<BakedLink>& links() const { return links_; }

    // Two walkable nodes reach each other exactly when their regions are equal; -1 for blocked cells.
    int RegionOf(int node) const { return region_[node]; }

    // The walkable point nearest to `point` within `maxDistance`, on any floor, optionally only in `region`.
    std::optional<Sample> SampleNode(Vector3 point, float maxDistance, int region = -1) const;
    // The floor nearest in height to the point, within `tolerance`; -1 when there is none.
    int FloorNear(Vector3 point, float tolerance) const;

private:
    void BuildRegions(const std::vector<std::pair<int, int>>& joins);

    std::vector<NavGrid> floors_;
    std::vector<int> floorBase_;
    std::vector<std::uint8_t> linkCell_;
    std::vector<LinkEdge> edges_;
    std::vector<BakedLink> links_;
    std::vector<int> region_;
    std::vector<NavJumpTable> jumps_;
};

}  // namespace engine
