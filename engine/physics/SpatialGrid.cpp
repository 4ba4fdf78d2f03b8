#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Past this many cells an entry is cheaper to test with every query than to list in each cell.
constexpr long kMaxCellsPerEntry = 4096;
constexpr int kCoordinateLimit = (1 << 20) - 1;
}  // namespace

SpatialGrid::SpatialGrid(float cellSize) {
    cellSize_ = cellSize > 1e-3f ? cellSize : 1e-3f;
    inverseCellSize_ = 1.0f / cellSize_;
}

void SpatialGrid::SetCellSize(float cellSize) {
    cellSize_ = cellSize > 1e-3f ? cellSize : 1e-3f;
    inverseCellSize_ = 1.0f / cellSize_;
    cells_.clear();
    oversized_.clear();
    for (size_t id = 0; id < entries_.size(); ++id) {
        Entry& entry = entries_[id];
        if (!entry.present) continue;
        entry.present = false;
        Insert(static_cast<int>(id), entry.bounds);
    }
}

bool SpatialGrid::RangeOf(const Bounds& bounds, Range& range) const {
    Vector3 lo = bounds.min(), hi = bounds.max();
    long cells = 1;
    for (int i = 0; i < 3; ++i) {
        float a = lo[i] * inverseCellSize_, b = hi[i] * inverseCellSize_;
        if (!std::isfinite(a) || !std::isfinite(b) || a > b) return false;
        a = std::clamp(a, -static_cast<float>(kCoordinateLimit), static_cast<float>(kCoordinateLimit));
        b = std::clamp(b, -static_cast<float>(kCoordinateLimit), static_cast<float>(kCoordinateLimit));
        range.lo[i] = static_cast<int>(std::floor(a));
        range.hi[i] = static_cast<int>(std::floor(b));
        cells *= range.hi[i] - range.lo[i] + 1;
        if (cells > kMaxCellsPerEntry) return false;
    }
    return true;
}

std::uint64_t SpatialGrid::Key(int x, int y, int z) {
    auto part = [](int v) { return static_cast<std::uint64_t>(v + (1 << 20)) & ((1u << 21) - 1); };
    return (part(x) << 42) | (part(y) << 21) | part(z);
}

void SpatialGrid::AddToCells(int id, const Range& r) {
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) cells_[Key(x, y, z)].push_back(id);
}

void SpatialGrid::RemoveFromCells(int id, const Range& r) {
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                auto it = cells_.find(Key(x, y, z));
                if (it == cells_.end()) continue;
                std::vector<int>& list = it->second;
                auto found = std::find(list.begin(), list.end(), id);
                if (found != list.end()) {
                    *found = list.back();
                    list.pop_back();
                }
                if (list.empty()) cells_.erase(it);
            }
}

void SpatialGrid::Insert(int id, const Bounds& bounds) {
    if (id < 0) return;
    if (static_cast<size_t>(id) >= entries_.size()) {
        entries_.resize(static_cast<size_t>(id) + 1);
        stamps_.resize(entries_.size(), 0);
    }
    Entry& entry = entries_[static_cast<size_t>(id)];
    if (entry.present) {
        Update(id, bounds);
        return;
    }
    entry.present = true;
    entry.bounds = bounds;
    Range range;
    entry.oversized = !RangeOf(bounds, range);
    if (entry.oversized) {
        oversized_.push_back(id);
        entry.range = Range{};
        return;
    }
    entry.range = range;
    AddToCells(id, range);
}

void SpatialGrid::Update(int id, const Bounds& bounds) {
    if (!Contains(id)) {
        Insert(id, bounds);
        return;
    }
    Entry& entry = entries_[static_cast<size_t>(id)];
    entry.bounds = bounds;
    Range range;
    bool oversized = !RangeOf(bounds, range);
    if (oversized == entry.oversized && (oversized || range == entry.range)) return;
    if (entry.oversized)
        std::erase(oversized_, id);
    else
        RemoveFromCells(id, entry.range);
    entry.oversized = oversized;
    if (oversized) {
        entry.range = Range{};
        oversized_.push_back(id);
    } else {
        entry.range = range;
        AddToCells(id, range);
    }
}

void SpatialGrid::Remove(int id) {
    if (!Contains(id)) return;
    Entry& entry = entries_[static_cast<size_t>(id)];
    if (entry.oversized)
        std::erase(oversized_, id);
    else
        RemoveFromCells(id, entry.range);
    entry = Entry{};
}

bool SpatialGrid::Contains(int id) const {
    return id >= 0 && static_cast<size_t>(id) < entries_.size() && entries_[static_cast<size_t>(id)].present;
}

void SpatialGrid::Visit(int id, std::vector<int>& out) {
    std::uint32_t& seen = stamps_[static_cast<size_t>(id)];
    if (seen == stamp_) return;
    seen = stamp_;
    out.push_back(id);
}

void SpatialGrid::Query(const Bounds& bounds, std::vector<int>& out) {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    for (int id : oversized_) Visit(id, out);
    Range r;
    if (!RangeOf(bounds, r)) {
        // A huge query: every entry is a candidate.
        for (size_t id = 0; id < entries_.size(); ++id)
            if (entries_[id].present) Visit(static_cast<int>(id), out);
        return;
    }
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                auto it = cells_.find(Key(x, y, z));
                if (it == cells_.end()) continue;
                for (int id : it->second) Visit(id, out);
            }
}

}  // namespace engine
