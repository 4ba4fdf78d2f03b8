#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/events/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Frame times are sums of float steps; without a tolerance a wait that ends exactly on a frame would slip
// to the next one.
constexpr double kTimeTolerance = 1e-6;
constexpr std::size_t kLookAhead = 8;
}  // namespace

void RoutineScheduler::Resume(RoutineRecord& record, long frame) {
    // Only the waits that hold something let go of it: most resumes come from a frame or a timer.
    if (record.wait >= RoutineWait::Until) ReleaseWait(record);
    record.wait = RoutineWait::None;
    record.running = true;
    do {
        record.transfer = false;
        record.current.resume();
    } while (record.transfer && !record.stopRequested);
    record.running = false;
    record.waitingSinceFrame = frame;
    if (record.root.done() || record.stopRequested) End(record);
}

RoutineScheduler::RoutineScheduler(const Time& time) : time_(&time), pool_(std::make_shared<RoutinePool>()) {}

RoutineScheduler::~RoutineScheduler() {
    ++resumeDepth_;
    for (std::size_t i = 0; i < active_.size(); ++i)
        if (!active_[i]->finished) Finish(*active_[i]);
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + owner.name() + "' is inactive");
        return {};
    }
    if (resumeDepth_ == 0 && needsCompact_) Compact();
    RoutineRecord& record = Acquire();
    record.scheduler = this;
    record.owner = &owner;
    record.root = std::move(routine);
    record.root.handle_.promise().record = &record;
    record.current = record.root.handle_;
    record.wait = RoutineWait::None;
    record.finished = false;
    record.running = false;
    record.transfer = false;
    record.stopRequested = false;
    active_.push_back(&record);
    RoutineHandle handle(pool_, record.slot, record.generation);
    Resume(record, time_->frameCount());
    return handle;
}

RoutineRecord* RoutineScheduler::Find(const RoutineHandle& routine) const {
    if (routine.pool_ != pool_) return nullptr;
    RoutineRecord& record = pool_->slots[routine.slot_];
    return record.generation == routine.generation_ ? &record : nullptr;
}

RoutineRecord& RoutineScheduler::Acquire() {
    if (pool_->free.empty()) {
        RoutineRecord& record = pool_->slots.emplace_back();
        record.slot = static_cast<std::uint32_t>(pool_->slots.size() - 1);
        return record;
    }
    RoutineRecord& record = pool_->slots[pool_->free.back()];
    pool_->free.pop_back();
    return record;
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    RoutineRecord* record = Find(routine);
    if (!record || record->finished) return;
    if (record->running) {
        record->stopRequested = true;
        return;
    }
    Finish(*record);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    // By index, holding each record: destroying a routine's frame runs destructors that may start others.
    ++resumeDepth_;
    for (size_t i = 0; i < active_.size(); ++i) {
        RoutineRecord* record = active_[i];
        if (record->owner != &owner || record->finished) continue;
        if (record->running)
            record->stopRequested = true;
        else
            Finish(*record);
    }
    --resumeDepth_;
}

void RoutineScheduler::ResumeDue() {
    const long frame = time_->frameCount();
    const double now = time_->time();
    const double realNow = time_->unscaledTime();
    ++resumeDepth_;
    // Routines started during this pass already ran to their first wait; they are not looked at again.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // Slots and coroutine frames lie all over the heap: ask for them a few routines ahead.
        if (i + kLookAhead < count) __builtin_prefetch(active_[i + kLookAhead]);
        // Routines mostly touch their owners too.
        if (i + kLookAhead / 2 < count) {
            const RoutineRecord* ahead = active_[i + kLookAhead / 2];
            __builtin_prefetch(ahead->current.address());
            // What a routine reads of its owner is mostly the owner's own fields, after its Behaviour part.
            __builtin_prefetch(reinterpret_cast<const char*>(ahead->owner) + sizeof(Behaviour));
        }
        RoutineRecord& r = *active_[i];
        if (r.finished || r.running || r.waitingSinceFrame >= frame) continue;
        if (r.wait == RoutineWait::NextFrame) {
            Resume(r, frame);
            continue;
        }
        bool due = false;
        switch (r.wait) {
            case RoutineWait::Seconds:
                due = now + kTimeTolerance >= r.wakeAt;
                break;
            case RoutineWait::RealSeconds:
                due = realNow + kTimeTolerance >= r.wakeAt;
                break;
            case RoutineWait::NextFrame:
                due = true;
                break;
            case RoutineWait::Until:
            case RoutineWait::While:
                if (!CheckPredicate(r, due)) continue;
                break;
            case RoutineWait::Routine:
                due = !r.awaited.running();
                break;
            case RoutineWait::None:
                due = true;
                break;
        }
        if (due) Resume(r, frame);
    }
    --resumeDepth_;
    if (resumeDepth_ == 0 && needsCompact_) Compact();
}

bool RoutineScheduler::CheckPredicate(RoutineRecord& record, bool& due) {
    try {
        if (!record.predicate) throw std::runtime_error("the wait has no condition");
        bool holds = record.predicate();
        due = record.wait == RoutineWait::Until ? holds : !holds;
        return true;
    } catch (const std::exception& e) {
        Log::Error("Routine of " + record.owner->TypeName() + " on '" + record.owner->name() +
                   "' failed in its wait condition: " + e.what());
    } catch (...) {
        Log::Error("Routine of " + record.owner->TypeName() + " on '" + record.owner->name() +
                   "' failed in its wait condition");
    }
    Finish(record);
    return false;
}

int RoutineScheduler::runningCount() const {
    return static_cast<int>(
        std::count_if(active_.begin(), active_.end(), [](const RoutineRecord* r) { return !r->finished; }));
}

void RoutineScheduler::ReleaseWait(RoutineRecord& record) {
    record.predicate = nullptr;
    record.awaited = {};
}

void RoutineScheduler::End(RoutineRecord& record) {
    auto& promise = record.root.handle_.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error("Routine of " + record.owner->TypeName() + " on '" + record.owner->name() +
                       "' failed: " + e.what());
        } catch (...) {
            Log::Error("Routine of " + record.owner->TypeName() + " on '" + record.owner->name() +
                       "' failed with an unknown error");
        }
    }
    Finish(record);
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    record.finished = true;
    ++record.generation;
    record.awaited = {};
    needsCompact_ = true;
    // The frames go last, off the slot: their destructors may start routines, and one may be given this slot.
    std::function<bool()> predicate = std::move(record.predicate);
    record.predicate = nullptr;
    Routine ending = std::move(record.root);
}

// Slots go back to the pool only here, outside every resume, so that no pass meets a slot reused under it.
void RoutineScheduler::Compact() {
    needsCompact_ = false;
    std::erase_if(active_, [this](RoutineRecord* r) {
        if (!r->finished) return false;
        pool_->free.push_back(r->slot);
        return true;
    });
}

}  // namespace engine
