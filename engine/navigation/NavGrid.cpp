/*
 * Turns floor rectangles and obstacle boxes into a flat grid of walkable cells at one height, then
 * answers queries on it. Build marks floor cells, shrinks them by a margin and cuts out the
 * obstacles, in that order. Queries convert world X and Z to cell indices, which may lie off the
 * grid, and test them through IsWalkable. LineOfSight walks the cells a segment crosses, and
 * NearestWalkable searches outwards in square rings.
 */
#include "engine/navigation/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Grid coordinate to cell index, safe for points far off the grid and for NaN.
int ToCell(float coordinate) {
    constexpr float kLimit = 1.0e8f;
    // Written as a negated comparison so that NaN also lands here; casting NaN or a huge float to
    // int is undefined.
    if (!(coordinate > -kLimit)) return -static_cast<int>(kLimit);
    if (coordinate > kLimit) return static_cast<int>(kLimit);
    // Floor, not truncation: -0.3 must become cell -1, since a plain cast would put it in cell 0.
    return static_cast<int>(std::floor(coordinate));
}

// Index range [first, last] of the cells whose centres lie in [lo, hi] along one axis (strictly inside when
// `strict`).
void CenterRange(float lo, float hi, float origin, float cellSize, int count, bool strict, int& first,
                 int& last) {
    // Cell i has its centre at i + 0.5 cells from the origin, so subtracting 0.5 makes whole
    // numbers fall on centres.
    float a = (lo - origin) / cellSize - 0.5f;
    float b = (hi - origin) / cellSize - 0.5f;
    // -ToCell(-a) is a ceiling. With origin 0, cell size 0.5 and lo = 0.25, a is 0: the inclusive
    // range starts at cell 0, the strict one at cell 1. An interval holding no centre gives first
    // > last, and the callers' loops then do nothing.
    first = strict ? ToCell(a) + 1 : -ToCell(-a);
    last = strict ? -ToCell(-b) - 1 : ToCell(b);
    first = std::max(first, 0);
    last = std::min(last, count - 1);
}

}  // namespace

NavGrid::NavGrid(float height, float originX, float originZ, int width, int depth, float cellSize)
    : height_(height),
      originX_(originX),
      originZ_(originZ),
      width_(std::max(width, 0)),
      depth_(std::max(depth, 0)),
      cellSize_(cellSize),
      walkable_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(depth_), 0) {}

NavGrid NavGrid::Build(float height, const std::vector<FloorArea>& areas,
                       const std::vector<ObstacleBox>& obstacles, float cellSize, float margin,
                       float agentHeight, float stepHeight) {
    if (areas.empty()) return NavGrid(height, 0.0f, 0.0f, 0, 0, cellSize);
    float minX = std::numeric_limits<float>::max();
    float minZ = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxZ = maxX;
    for (const FloorArea& area : areas) {
        minX = std::min(minX, area.minX);
        minZ = std::min(minZ, area.minZ);
        maxX = std::max(maxX, area.maxX);
        maxZ = std::max(maxZ, area.maxZ);
    }
    // Cells sit on multiples of the cell size so that the same point falls in the same cell whatever the
    // other areas of the floor are.
    float originX = std::floor(minX / cellSize) * cellSize;
    float originZ = std::floor(minZ / cellSize) * cellSize;
    // The small slack keeps rounding from adding a column: an extent of 4.00001 cells stays 4
    // wide. Even a sliver of floor gets one cell.
    int width = std::max(1, static_cast<int>(std::ceil((maxX - originX) / cellSize - 1e-4f)));
    int depth = std::max(1, static_cast<int>(std::ceil((maxZ - originZ) / cellSize - 1e-4f)));
    NavGrid grid(height, originX, originZ, width, depth, cellSize);

    // Floor is kept apart from walkable_ because shrinking in place would let cells just cleared
    // wipe out their neighbours in turn.
    std::vector<std::uint8_t> floor(grid.walkable_.size(), 0);
    for (const FloorArea& area : areas) {
        int x0, x1, z0, z1;
        CenterRange(area.minX, area.maxX, originX, cellSize, width, false, x0, x1);
        CenterRange(area.minZ, area.maxZ, originZ, cellSize, depth, false, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) floor[grid.Index(x, z)] = 1;
    }

    // Offsets of the cells whose squares come closer than `margin` to a cell's centre.
    struct Offset {
        int dx, dz;
    };
    std::vector<Offset> near;
    int reach = static_cast<int>(std::ceil(margin / cellSize + 0.5f));
    for (int dz = -reach; dz <= reach; ++dz) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx == 0 && dz == 0) continue;
            // The near edge of a cell dx columns away is |dx| - 0.5 cells from this centre. With
            // cells of 0.25 and a margin of 0.4, two columns away is 0.375 and counts, three is
            // 0.625 and does not.
            float gx = std::max(0.0f, (std::abs(dx) - 0.5f) * cellSize);
            float gz = std::max(0.0f, (std::abs(dz) - 0.5f) * cellSize);
            if (gx * gx + gz * gz < margin * margin) near.push_back({dx, dz});
        }
    }
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            if (!floor[grid.Index(x, z)]) continue;
            bool clear = std::all_of(near.begin(), near.end(), [&](const Offset& o) {
                int nx = x + o.dx, nz = z + o.dz;
                // Cells beyond the grid count as missing floor, so the margin also holds along the
                // outer border.
                return grid.Contains(nx, nz) && floor[grid.Index(nx, nz)];
            });
            grid.walkable_[grid.Index(x, z)] = clear ? 1 : 0;
        }
    }

    for (const ObstacleBox& box : obstacles) {
        // Boxes low enough to step onto or high enough to walk beneath do not block. At height 0
        // with a step of 0.3, a box topping out at 0.2 is ignored.
        if (box.max.y <= height + stepHeight || box.min.y >= height + agentHeight) continue;
        int x0, x1, z0, z1;
        // The strict range leaves a centre exactly margin away walkable, matching the strict
        // comparison used for floor edges.
        CenterRange(box.min.x - margin, box.max.x + margin, originX, cellSize, width, true, x0, x1);
        CenterRange(box.min.z - margin, box.max.z + margin, originZ, cellSize, depth, true, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) grid.walkable_[grid.Index(x, z)] = 0;
    }
    return grid;
}

void NavGrid::SetWalkable(int x, int z, bool walkable) {
    // Coordinates off the grid are ignored.
    if (Contains(x, z)) walkable_[Index(x, z)] = walkable ? 1 : 0;
}

int NavGrid::WalkableCount() const {
    return static_cast<int>(std::count(walkable_.begin(), walkable_.end(), std::uint8_t{1}));
}

NavCell NavGrid::CellAt(float x, float z) const {
    // No bounds check is made: NearestWalkable needs the true cell of an outside point as the
    // centre of its rings.
    return {ToCell((x - originX_) / cellSize_), ToCell((z - originZ_) / cellSize_)};
}

Vector3 NavGrid::CellCenter(int x, int z) const {
    return {originX_ + (static_cast<float>(x) + 0.5f) * cellSize_, height_,
            originZ_ + (static_cast<float>(z) + 0.5f) * cellSize_};
}

bool NavGrid::IsWalkableAt(Vector3 point) const {
    NavCell cell = CellAt(point.x, point.z);
    return IsWalkable(cell.x, cell.z);
}

bool NavGrid::LineOfSight(Vector3 a, Vector3 b) const {
    const float ax = (a.x - originX_) / cellSize_, az = (a.z - originZ_) / cellSize_;
    const float bx = (b.x - originX_) / cellSize_, bz = (b.z - originZ_) / cellSize_;
    int x = ToCell(ax), z = ToCell(az);
    const int endX = ToCell(bx), endZ = ToCell(bz);
    if (!IsWalkable(x, z) || !IsWalkable(endX, endZ)) return false;
    const float dx = bx - ax, dz = bz - az;
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepZ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    constexpr float kNever = std::numeric_limits<float>::infinity();
    // Progress is measured as a fraction of the segment, 0 at a and 1 at b. From (0.5, 0.5) to
    // (3.5, 1.5) in cell units, deltaX is 1/3 and the first column crossing comes at 1/6.
    const float deltaX = stepX != 0 ? 1.0f / std::abs(dx) : kNever;
    const float deltaZ = stepZ != 0 ? 1.0f / std::abs(dz) : kNever;
    float nextX = stepX > 0 ? (static_cast<float>(x + 1) - ax) * deltaX
                            : (stepX < 0 ? (ax - static_cast<float>(x)) * deltaX : kNever);
    float nextZ = stepZ > 0 ? (static_cast<float>(z + 1) - az) * deltaZ
                            : (stepZ < 0 ? (az - static_cast<float>(z)) * deltaZ : kNever);
    // Rounding may keep the walk from landing on the end cell exactly; it never needs more steps than this.
    int steps = std::abs(endX - x) + std::abs(endZ - z);
    while ((x != endX || z != endZ) && steps-- > 0) {
        float gap = nextX - nextZ;
        // Both crossings coincide, so the line passes through a cell corner. Both side cells must
        // be walkable, or the line would slip between two diagonal blocks.
        if (std::abs(gap) <= 1e-6f * std::max(1.0f, std::min(nextX, nextZ))) {
            if (!IsWalkable(x + stepX, z) || !IsWalkable(x, z + stepZ)) return false;
            x += stepX;
            z += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
            // A diagonal move covers one column and one row, so it uses up two steps of the
            // budget.
            --steps;
        } else if (gap < 0) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
        if (!IsWalkable(x, z)) return false;
    }
    return IsWalkable(endX, endZ);
}

std::optional<Vector3> NavGrid::NearestWalkable(Vector3 point, float maxDistance,
                                                const std::function<bool(int)>& accept) const {
    // The negated test also turns away a NaN distance.
    if (walkable_.empty() || !(maxDistance >= 0.0f)) return std::nullopt;
    auto usable = [&](int x, int z) { return IsWalkable(x, z) && (!accept || accept(Index(x, z))); };
    NavCell center = CellAt(point.x, point.z);
    // A point already in a usable cell keeps its X and Z and just takes the grid's height.
    if (usable(center.x, center.z)) return Vector3(point.x, height_, point.z);

    // Points handed back sit a hair inside their cell so that they map back to it.
    const float inset = cellSize_ * 1e-3f;
    float best = maxDistance;
    std::optional<Vector3> found;
    auto consider = [&](int x, int z) {
        if (!usable(x, z)) return;
        float minX = originX_ + static_cast<float>(x) * cellSize_ + inset;
        float minZ = originZ_ + static_cast<float>(z) * cellSize_ + inset;
        float px = std::clamp(point.x, minX, minX + cellSize_ - 2.0f * inset);
        float pz = std::clamp(point.z, minZ, minZ + cellSize_ - 2.0f * inset);
        float d = std::hypot(px - point.x, pz - point.z);
        // The first hit may lie exactly at maxDistance; later ones must be strictly closer, so
        // ties keep the cell visited first.
        if (d <= best && (!found || d < best)) {
            best = d;
            found = Vector3(px, height_, pz);
        }
    };
    int rings = static_cast<int>(std::ceil(maxDistance / cellSize_)) + 1;
    for (int r = 1; r <= rings; ++r) {
        // Cells in ring r are at least r - 1 cells from the point, wherever it sits in the centre
        // cell. With cells of 0.5 and a best of 0.6, ring 2 is still searched and ring 3 ends the
        // loop.
        if (static_cast<float>(r - 1) * cellSize_ > best) break;
        int z0 = std::max(center.z - r, 0), z1 = std::min(center.z + r, depth_ - 1);
        int x0 = std::max(center.x - r, 0), x1 = std::min(center.x + r, width_ - 1);
        // For a point outside the grid the inner rings may miss it entirely, so the search carries
        // on outwards.
        if (z0 > z1 || x0 > x1) continue;
        for (int z = z0; z <= z1; ++z) {
            // The top and bottom rows are scanned in full and the rows between only at their two
            // ends, so no cell is visited twice.
            if (z == center.z - r || z == center.z + r) {
                for (int x = x0; x <= x1; ++x) consider(x, z);
            } else {
                if (center.x - r >= 0) consider(center.x - r, z);
                if (center.x + r < width_) consider(center.x + r, z);
            }
        }
    }
    return found;
}

}  // namespace engine
