#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

// The broad phase: a uniform grid hashed over world space. Each entry is listed in every cell its bounds
// touch, so a query looks only at the cells its own bounds touch. Entries too large for the grid (or with
// bounds that are not finite) are kept aside and offered to every query.
class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 2.0f);

    float cellSize() const { return cellSize_; }
    // Re-buckets every entry.
    void SetCellSize(float cellSize);

    void Insert(int id, const Bounds& bounds);
    // Cheap when the entry still covers the same cells.
    void Update(int id, const Bounds& bounds);
    void Remove(int id);
    bool Contains(int id) const;

    // Appends every entry whose cells meet the bounds' cells, each once; a superset of those whose bounds
    // meet `bounds`.
    void Query(const Bounds& bounds, std::vector<int>& out);

private:
    struct Range {
        int lo[3] = {0, 0, 0};
        int hi[3] = {-1, -1, -1};
        bool operator==(const Range&) const = default;
    };
    struct Entry {
        Range range;
        Bounds bounds;
        bool present = false;
        bool oversized = false;
    };

    bool RangeOf(const Bounds& bounds, Range& range) const;
    static std::uint64_t Key(int x, int y, int z);
    void AddToCells(int id, const Range& range);
    void RemoveFromCells(int id, const Range& range);
    void Visit(int id, std::vector<int>& out);

    float cellSize_;
    float inverseCellSize_;
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<Entry> entries_;
    std::vector<int> oversized_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
