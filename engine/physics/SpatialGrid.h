#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

// The broad phase: a uniform grid hashed over world space. Each entry is listed in every cell its bounds
// touch, so a query looks only at the cells its own bounds touch. Cells are twice as tall as they are wide:
// the world is mostly flat and its people and zones stand about two metres tall. Entries too large for the
// grid (or with bounds that are not finite) are kept aside and offered to every query.
class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 2.0f);

    // The width of a cell.
    float cellSize() const { return cellSize_; }
    // Re-buckets every entry.
    void SetCellSize(float cellSize);

    void Insert(int id, const Bounds& bounds);
    // Cheap when the entry still covers the same cells.
    void Update(int id, const Bounds& bounds);
    void Remove(int id);
    bool Contains(int id) const;

    // Appends every entry whose bounds meet `bounds`, each once.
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
        std::uint32_t stamp = 0;  // the last query that visited the entry
        bool present = false;
        bool oversized = false;
    };

    bool RangeOf(const Bounds& bounds, Range& range) const;
    static std::uint64_t Key(int x, int y, int z);
    // The cell's list, made if it is missing; or the list if it exists, else null.
    std::vector<int>& Cell(std::uint64_t key);
    std::vector<int>* FindCell(std::uint64_t key);
    void Rehash(size_t slots);
    void AddToCells(int id, const Range& range);
    void RemoveFromCells(int id, const Range& range);
    void Visit(int id, const Bounds& bounds, std::vector<int>& out);

    float cellSize_;
    float inverseCellSize_;
    // Open addressing over cell keys; a slot holds an index into cells_, or -1. Cells are kept when they
    // empty (so no tombstones are needed) and the table is rebuilt from the busy ones when too many idle.
    std::vector<std::uint64_t> keys_;
    std::vector<int> slots_;
    std::vector<std::vector<int>> cells_;
    size_t emptyCells_ = 0;
    // Emptied lists swept out of the table, and the rebuild's buffers, kept for reuse.
    std::vector<std::vector<int>> spareCells_;
    std::vector<std::vector<int>> rehashCells_;
    std::vector<std::uint64_t> rehashKeys_;
    std::vector<Entry> entries_;
    std::vector<int> oversized_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
