#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A walkable axis-aligned rectangle of floor at a height.
struct FloorArea {
    float height = 0.0f;
    float minX = 0.0f;
    float minZ = 0.0f;
    float maxX = 0.0f;
    float maxZ = 0.0f;

    static FloorArea FromCenter(Vector3 center, float sizeX, float sizeZ) {
        return {center.y, center.x - sizeX * 0.5f, center.z - sizeZ * 0.5f, center.x + sizeX * 0.5f,
                center.z + sizeZ * 0.5f};
    }
};

// An axis-aligned box that agents walk around.
struct ObstacleBox {
    Vector3 min;
    Vector3 max;

    static ObstacleBox FromCenter(Vector3 center, Vector3 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
};

struct NavCell {
    int x = 0;
    int z = 0;
    constexpr bool operator==(const NavCell&) const = default;
};

// The walkable cells of one floor: a regular grid over the floor's areas at the floor's height.
class NavGrid {
public:
    NavGrid() = default;
    NavGrid(float height, float originX, float originZ, int width, int depth, float cellSize);

    // Rasterises the areas of one floor and blocks every cell closer than `margin` to an obstacle that stands
    // on the floor or to the outer edge of the areas.
    static NavGrid Build(float height, const std::vector<FloorArea>& areas,
                         const std::vector<ObstacleBox>& obstacles, float cellSize, float margin,
                         float agentHeight, float stepHeight);

    float height() const { return height_; }
    float cellSize() const { return cellSize_; }
    int width() const { return width_; }
    int depth() const { return depth_; }
    int cellCount() const { return width_ * depth_; }
    float originX() const { return originX_; }
    float originZ() const { return originZ_; }

    bool Contains(int x, int z) const {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width_) &&
               static_cast<unsigned>(z) < static_cast<unsigned>(depth_);
    }
    int Index(int x, int z) const { return z * width_ + x; }
    NavCell CellOfIndex(int index) const { return {index % width_, index / width_}; }
    bool IsWalkable(int x, int z) const { return Contains(x, z) && walkable_[Index(x, z)] != 0; }
    void SetWalkable(int x, int z, bool walkable);
    const std::uint8_t* walkableCells() const { return walkable_.data(); }
    int WalkableCount() const;

    // The cell holding a world point; outside the grid when the point is.
    NavCell CellAt(float x, float z) const;
    Vector3 CellCenter(int x, int z) const;
    bool IsWalkableAt(Vector3 point) const;

    // Whether the straight walk from a to b, seen from above, stays on walkable cells. Passing exactly
    // through a corner needs both cells beside it, as diagonal steps do.
    bool LineOfSight(Vector3 a, Vector3 b) const;

    // The walkable point of this floor nearest to `point` seen from above, within `maxDistance`; `accept`
    // may refuse cells by index.
    std::optional<Vector3> NearestWalkable(Vector3 point, float maxDistance,
                                           const std::function<bool(int)>& accept = {}) const;

private:
    float height_ = 0.0f;
    float originX_ = 0.0f;
    float originZ_ = 0.0f;
    int width_ = 0;
    int depth_ = 0;
    float cellSize_ = 1.0f;
    std::vector<std::uint8_t> walkable_;
};

}  // namespace engine
