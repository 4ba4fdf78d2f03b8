/*
 * Finds the ids whose bounds meet a query box by looking in the grid cells the box touches.
 * RangeOf turns bounds into a block of cells, Key packs a cell's coordinates into one number, and
 * the hash table leads from that number to the cell's list of ids. The entries are indexed by id
 * and remember the range they were listed under, which removal needs to find the same cells again.
 * Queries mark entries with a running stamp, so they write to the grid and must not run at the
 * same time as one another.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Past this many cells an entry is cheaper to test with every query than to list in each cell.
constexpr long kMaxCellsPerEntry = 4096;
// Key adds 2^20 to a coordinate and keeps 21 bits. Within this limit the sums run from 1 to 2^21 -
// 1, so no coordinate wraps onto another.
constexpr float kCoordinateLimit = static_cast<float>((1 << 20) - 1);
constexpr std::size_t kCellRoom = 8;

int FloorToInt(float v) {
    int i = static_cast<int>(v);
    // The cast truncates towards zero, so negative fractions need one less: -1.5 casts to -1 and
    // becomes -2, while -2.0 stays -2. The value must fit an int, which RangeOf ensures by
    // clamping first.
    return i - (v < static_cast<float>(i) ? 1 : 0);
}

// The finaliser of splitmix64: every key bit reaches the low bits the table uses.
size_t Hash(std::uint64_t key) {
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebull;
    key ^= key >> 31;
    return static_cast<size_t>(key);
}

}  // namespace

SpatialGrid::SpatialGrid(float cellSize) {
    cellSize_ = cellSize > 1e-3f ? cellSize : 1e-3f;
    inverseCellSize_ = 1.0f / cellSize_;
    Rehash(256);
}

void SpatialGrid::SetCellSize(float cellSize) {
    cellSize_ = cellSize > 1e-3f ? cellSize : 1e-3f;
    inverseCellSize_ = 1.0f / cellSize_;
    keys_.clear();
    slots_.clear();
    cells_.clear();
    emptyCells_ = 0;
    Rehash(256);
    oversized_.clear();
    for (size_t id = 0; id < entries_.size(); ++id) {
        Entry& entry = entries_[id];
        if (!entry.present) continue;
        // Cleared so that Insert lists the entry afresh. If it were still marked present, Insert
        // would hand it to Update, which returns at once because the bounds are unchanged.
        entry.present = false;
        Insert(static_cast<int>(id), entry.bounds);
    }
}

bool SpatialGrid::RangeOf(const Bounds& bounds, Range& range) const {
    const Vector3 lo = bounds.min(), hi = bounds.max();
    long cells = 1;
    for (int i = 0; i < 3; ++i) {
        const float inv = i == 1 ? 0.5f * inverseCellSize_ : inverseCellSize_;  // cells are twice as tall
        float a = lo[i] * inv, b = hi[i] * inv;
        // NaN and inverted boxes fail the first test. On false the range may be only partly
        // filled, so callers must not use it.
        if (!(a <= b) || !std::isfinite(a) || !std::isfinite(b)) return false;
        // Whatever lies beyond the limit shares the border cells. Visit still compares the real
        // bounds, so this adds candidates but no false hits.
        a = std::clamp(a, -kCoordinateLimit, kCoordinateLimit);
        b = std::clamp(b, -kCoordinateLimit, kCoordinateLimit);
        // With cells 2 wide, x from 1 to 5 scales to 0.5 and 2.5 and covers cells 0 to 2; the same
        // span in y scales to 0.25 and 1.25 and covers cells 0 to 1.
        range.lo[i] = FloorToInt(a);
        range.hi[i] = FloorToInt(b);
        cells *= range.hi[i] - range.lo[i] + 1;
        if (cells > kMaxCellsPerEntry) return false;
    }
    return true;
}

std::uint64_t SpatialGrid::Key(int x, int y, int z) {
    auto part = [](int v) { return static_cast<std::uint64_t>(v + (1 << 20)) & ((1u << 21) - 1); };
    return (part(x) << 42) | (part(y) << 21) | part(z);
}

// The slot count must be a power of two, since a mask stands in for the modulo, and larger than
// the number of busy cells, or the probing below could run out of free slots.
void SpatialGrid::Rehash(size_t slots) {
    // Idle cells keep their memory for the next new cell and the rebuild reuses its own buffers, so that
    // movers wandering back and forth over the same ground stop allocating.
    std::vector<std::vector<int>>& busy = rehashCells_;
    std::vector<std::uint64_t>& busyKeys = rehashKeys_;
    busy.clear();
    busyKeys.clear();
    for (size_t s = 0; s < slots_.size(); ++s) {
        if (slots_[s] < 0) continue;
        std::vector<int>& cell = cells_[static_cast<size_t>(slots_[s])];
        if (cell.empty()) {
            spareCells_.push_back(std::move(cell));
            continue;
        }
        busyKeys.push_back(keys_[s]);
        busy.push_back(std::move(cell));
    }
    keys_.assign(slots, 0);
    slots_.assign(slots, -1);
    cells_.swap(busy);
    // After the swap this holds the old, moved-from lists; clearing drops them and keeps the
    // buffer.
    busy.clear();
    emptyCells_ = 0;
    const size_t mask = slots - 1;
    for (size_t c = 0; c < busyKeys.size(); ++c) {
        size_t s = Hash(busyKeys[c]) & mask;
        while (slots_[s] >= 0) s = (s + 1) & mask;
        keys_[s] = busyKeys[c];
        slots_[s] = static_cast<int>(c);
    }
}

std::vector<int>* SpatialGrid::FindCell(std::uint64_t key) {
    const size_t mask = slots_.size() - 1;
    for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
        // A missing key always reaches a free slot, because Cell leaves at least half of the table
        // unused.
        if (slots_[s] < 0) return nullptr;
        if (keys_[s] == key) return &cells_[static_cast<size_t>(slots_[s])];
    }
}

// The caller must add an id to the returned list, as the cell is already counted as busy. The
// reference lasts only until the next call, which may move the lists.
std::vector<int>& SpatialGrid::Cell(std::uint64_t key) {
    if (std::vector<int>* found = FindCell(key)) {
        if (found->empty()) --emptyCells_;
        return *found;
    }
    // With 256 slots, the 129th cell triggers a rebuild. If all 128 cells are busy the table grows
    // to 1024 slots; if 100 of them are idle it stays at 256, since 4 * 29 is only 116.
    if (2 * (cells_.size() + 1) > slots_.size()) {
        // Grow when busy, or just sweep out the idle cells when they are the bulk.
        size_t busy = cells_.size() - emptyCells_;
        size_t slots = slots_.size();
        while (4 * (busy + 1) > slots) slots *= 2;
        Rehash(slots);
    }
    const size_t mask = slots_.size() - 1;
    size_t s = Hash(key) & mask;
    while (slots_[s] >= 0) s = (s + 1) & mask;
    keys_[s] = key;
    slots_[s] = static_cast<int>(cells_.size());
    if (spareCells_.empty()) {
        // Room for a few entries from the start, so that a list passed from cell to cell rarely grows.
        cells_.emplace_back().reserve(kCellRoom);
    } else {
        cells_.push_back(std::move(spareCells_.back()));
        spareCells_.pop_back();
    }
    return cells_.back();
}

void SpatialGrid::AddToCells(int id, const Range& r) {
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) Cell(Key(x, y, z)).push_back(id);
}

void SpatialGrid::RemoveFromCells(int id, const Range& r) {
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                std::vector<int>* list = FindCell(Key(x, y, z));
                if (!list) continue;
                auto found = std::find(list->begin(), list->end(), id);
                if (found == list->end()) continue;
                *found = list->back();
                list->pop_back();
                // The emptied list stays in the table, because freeing its slot would cut the
                // probe chains that run through it.
                if (list->empty()) ++emptyCells_;
            }
}

void SpatialGrid::Insert(int id, const Bounds& bounds) {
    if (id < 0) return;
    if (static_cast<size_t>(id) >= entries_.size()) {
        entries_.resize(static_cast<size_t>(id) + 1);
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
    if (entry.bounds == bounds) return;
    // Stored even when the cells stay the same, because Visit tests these exact bounds.
    entry.bounds = bounds;
    Range range;
    const bool oversized = !RangeOf(bounds, range);
    if (oversized == entry.oversized && (oversized || range == entry.range)) return;
    // Unlisting works from the old range, so it has to happen before entry.range is replaced.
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

void SpatialGrid::Visit(int id, const Bounds& bounds, std::vector<int>& out) {
    Entry& entry = entries_[static_cast<size_t>(id)];
    if (entry.stamp == stamp_) return;
    entry.stamp = stamp_;
    if (entry.bounds.Intersects(bounds)) out.push_back(id);
}

void SpatialGrid::Query(const Bounds& bounds, std::vector<int>& out) {
    // Stamp 0 means not yet visited. When the counter wraps, all stamps are cleared and counting
    // restarts at 1; otherwise an old stamp could match the new query and hide its entry.
    if (++stamp_ == 0) {
        for (Entry& entry : entries_) entry.stamp = 0;
        stamp_ = 1;
    }
    for (int id : oversized_) Visit(id, bounds, out);
    Range r;
    // Query bounds that are not finite come this way too. Oversized entries were stamped above, so
    // Visit skips them here.
    if (!RangeOf(bounds, r)) {
        // A huge query: every entry is a candidate.
        for (size_t id = 0; id < entries_.size(); ++id)
            if (entries_[id].present) Visit(static_cast<int>(id), bounds, out);
        return;
    }
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z)
                if (const std::vector<int>* list = FindCell(Key(x, y, z)))
                    for (int id : *list) Visit(id, bounds, out);
}

}  // namespace engine
