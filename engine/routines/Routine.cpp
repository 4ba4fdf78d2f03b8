/*
 * Ties each suspended coroutine to the record of the started routine it runs in, where the
 * scheduler finds what to wait for and which handle to resume. Nested routines share their root's
 * record: awaiting one makes it `current`, its end puts the parent back, and `transfer` keeps the
 * scheduler's resume loop going within the same frame.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
RoutineRecord* RecordOf(const Routine::promise_type& promise) {
    return static_cast<RoutineRecord*>(promise.record);
}
}  // namespace

void Routine::promise_type::FinalAwaiter::await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    // A root has no continuation, so `transfer` stays false and the resume loop ends.
    if (promise.continuation && promise.record) {
        promise.record->current = promise.continuation;
        RecordOf(promise)->transfer = true;
    }
}

void Routine::await_suspend(Handle parent) {
    RoutineRecord* record = RecordOf(parent.promise());
    parent_ = parent;
    handle_.promise().record = record;
    handle_.promise().continuation = parent;
    record->current = handle_;
    record->transfer = true;
}

void Routine::await_resume() {
    if (parent_ && parent_.promise().record) parent_.promise().record->current = parent_;
    // Rethrown inside the parent, which may catch it; otherwise it climbs to the root, where the
    // scheduler logs it.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool RoutineHandle::running() const {
    if (!pool_) return false;
    const RoutineRecord& record = pool_->slots[slot_];
    return record.generation == generation_ && !record.finished;
}

void RoutineHandle::await_suspend(Routine::Handle waiter) {
    RoutineRecord* record = RecordOf(waiter.promise());
    record->awaited = *this;
    record->WaitFor(RoutineWait::Routine, waiter);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineRecord* record = RecordOf(h.promise());
    record->wakeAt = record->scheduler->time().time() + seconds;
    record->WaitFor(RoutineWait::Seconds, h);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineRecord* record = RecordOf(h.promise());
    record->wakeAt = record->scheduler->time().unscaledTime() + seconds;
    record->WaitFor(RoutineWait::RealSeconds, h);
}

bool ScaledDeltaTime::await_suspend(Routine::Handle h) {
    value = RecordOf(h.promise())->scheduler->time().deltaTime();
    // False means the coroutine carries on at once, without passing through the scheduler.
    return false;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineRecord* record = RecordOf(h.promise());
    // An empty predicate is accepted here; the scheduler's later check logs an error and finishes
    // the routine.
    record->predicate = std::move(predicate);
    record->WaitFor(RoutineWait::Until, h);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    RoutineRecord* record = RecordOf(h.promise());
    record->predicate = std::move(predicate);
    record->WaitFor(RoutineWait::While, h);
}

}  // namespace engine
