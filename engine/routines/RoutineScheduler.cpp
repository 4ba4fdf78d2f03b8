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
}  // namespace

void RoutineRecord::WaitFor(RoutineWait kind, coro::coroutine_handle<> at) {
    wait = kind;
    current = at;
    waitingSinceFrame = scheduler->time().frameCount();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& record : active_) {
        record->finished = true;
        record->root = Routine();
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + owner.name() + "' is inactive");
        return {};
    }
    if (resumeDepth_ == 0 && needsCompact_) Compact();
    auto record = std::make_shared<RoutineRecord>();
    record->scheduler = this;
    record->owner = &owner;
    record->root = std::move(routine);
    record->root.handle_.promise().record = record.get();
    record->current = record->root.handle_;
    record->waitingSinceFrame = time_->frameCount();
    active_.push_back(record);
    Resume(*record);
    return RoutineHandle(record);
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    RoutineRecord* record = routine.record_.get();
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
        std::shared_ptr<RoutineRecord> record = active_[i];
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
        RoutineRecord& r = *active_[i];
        if (r.finished || r.running || r.waitingSinceFrame >= frame) continue;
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
                due = !r.awaited || r.awaited->finished;
                break;
            case RoutineWait::None:
                due = true;
                break;
        }
        if (due) Resume(r);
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
        std::count_if(active_.begin(), active_.end(), [](auto& r) { return !r->finished; }));
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    record.wait = RoutineWait::None;
    record.predicate = nullptr;
    record.awaited.reset();
    record.running = true;
    do {
        record.transfer = false;
        record.current.resume();
    } while (record.transfer && !record.stopRequested);
    record.running = false;
    if (record.root.done() || record.stopRequested) {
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
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    record.finished = true;
    record.predicate = nullptr;
    record.awaited.reset();
    record.root = Routine();
    needsCompact_ = true;
}

void RoutineScheduler::Compact() {
    needsCompact_ = false;
    std::erase_if(active_, [](const std::shared_ptr<RoutineRecord>& r) { return r->finished; });
}

}  // namespace engine
