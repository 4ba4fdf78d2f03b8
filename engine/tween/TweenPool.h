#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace engine::detail {

// Storage of tween records in fixed chunks, so that a record never moves and a finished one is reused.
// A record's generation changes when it is retired, which turns every handle to it stale. While a Scope
// is open (callbacks may be running) retired records keep their callbacks and are recycled at its end.
class TweenPool {
public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    std::uint32_t Acquire();
    void Retire(std::uint32_t index);
    void Reserve(std::size_t records);

    TweenRecord& record(std::uint32_t index) { return records_[index / kChunk][index % kChunk]; }
    TweenExtras& extras(std::uint32_t index) { return extras_[index / kChunk][index % kChunk]; }
    // The live record with that index and generation, or null.
    TweenRecord* Find(std::uint32_t index, std::uint32_t generation) {
        if (index >= size_) return nullptr;
        TweenRecord& r = record(index);
        return r.inUse && r.generation == generation ? &r : nullptr;
    }
    std::size_t inUse() const { return inUse_; }

    class Scope {
    public:
        explicit Scope(TweenPool& pool) : pool_(&pool) { ++pool_->depth_; }
        ~Scope() {
            if (--pool_->depth_ == 0) pool_->RecycleRetired();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenPool* pool_;
    };

private:
    static constexpr std::uint32_t kChunk = 256;
    void Grow();
    void Recycle(std::uint32_t index);
    void RecycleRetired();

    std::vector<std::unique_ptr<TweenRecord[]>> records_;
    std::vector<std::unique_ptr<TweenExtras[]>> extras_;
    std::uint32_t size_ = 0;
    std::size_t inUse_ = 0;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> retired_;
    std::vector<std::uint32_t> recycling_;
    int depth_ = 0;
};

}  // namespace engine::detail
