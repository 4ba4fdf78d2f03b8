/*
 * Hands out tween record slots by index and takes them back through a free list, growing by one
 * chunk when the list is empty. Retiring makes a slot unfindable at once, but while a scope is
 * open its contents stay until the outermost scope ends and the retired batch is recycled.
 */
#include "engine/tween/TweenPool.h"

namespace engine::detail {

std::uint32_t TweenPool::Acquire() {
    if (free_.empty()) Grow();
    const std::uint32_t index = free_.back();
    free_.pop_back();
    record(index).inUse = true;
    ++inUse_;
    return index;
}

void TweenPool::Retire(std::uint32_t index) {
    TweenRecord& r = record(index);
    if (!r.inUse) return;
    r.inUse = false;
    // Zero is skipped on wrap-around, so a record never carries generation 0.
    if (++r.generation == 0) r.generation = 1;
    --inUse_;
    if (depth_ > 0) {
        retired_.push_back(index);
    } else {
        Recycle(index);
    }
}

void TweenPool::Reserve(std::size_t records) {
    while (size_ < records) Grow();
    free_.reserve(size_);
    retired_.reserve(size_);
    recycling_.reserve(size_);
}

void TweenPool::Grow() {
    records_.push_back(std::make_unique<TweenRecord[]>(kChunk));
    extras_.push_back(std::make_unique<TweenExtras[]>(kChunk));
    // Lowest index on top, so that records fill the chunks in order.
    for (std::uint32_t i = kChunk; i > 0; --i) free_.push_back(size_ + i - 1);
    size_ += kChunk;
    retired_.reserve(size_);
    recycling_.reserve(size_);
}

void TweenPool::Recycle(std::uint32_t index) {
    TweenRecord& r = record(index);
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    TweenExtras& e = extras(index);
    // Keep the vectors' storage for the next user of the record.
    std::vector<SequenceItem> items = std::move(e.items);
    std::vector<engine::Vector3> shakePath = std::move(e.shakePath);
    items.clear();
    shakePath.clear();
    e = TweenExtras{};
    e.items = std::move(items);
    e.shakePath = std::move(shakePath);
    // Freed last, so the index cannot be handed out again while destroyed callbacks may still run
    // code.
    free_.push_back(index);
}

void TweenPool::RecycleRetired() {
    // Clearing callbacks destroys what they captured, which may retire further records.
    ++depth_;
    while (!retired_.empty()) {
        // The swap leaves an empty list for indices retired while this batch is cleared; they form
        // the next pass.
        recycling_.swap(retired_);
        for (std::uint32_t index : recycling_) Recycle(index);
        recycling_.clear();
    }
    --depth_;
}

}  // namespace engine::detail
