#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Behaviour;
class Time;

// The state of one started routine, in a slot of the scheduler's pool that serves the next routine once
// this one has ended; the generation counts the routines the slot has served. What a resume reads comes
// first, in the slot's first cache line.
struct alignas(64) RoutineRecord : RoutinePoint {
    double wakeAt = 0.0;
    // Set by the scheduler after each resume: a wait begun in a frame never ends in that frame.
    long waitingSinceFrame = 0;
    Routine root;
    Behaviour* owner = nullptr;
    bool finished = true;
    bool running = false;
    // Set when control moves between a routine and a nested one; the scheduler resumes `current` again.
    bool transfer = false;
    bool stopRequested = false;
    std::uint32_t generation = 0;
    std::uint32_t slot = 0;
    RoutineScheduler* scheduler = nullptr;
    std::function<bool()> predicate;
    RoutineHandle awaited;
};

// The slots of one scheduler; shared with the handles so that they can still be read once it is gone.
struct RoutinePool {
    // A deque keeps every slot where it is while the pool grows: coroutines point at theirs.
    std::deque<RoutineRecord> slots;
    std::vector<std::uint32_t> free;
};

// Runs the routines of one engine: starts them, resumes those whose wait is over once per frame, and
// stops them with their owners.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(const Behaviour& owner);
    // Resumes every routine whose wait ended, once per frame.
    void ResumeDue();

    int runningCount() const;
    const Time& time() const { return *time_; }

private:
    RoutineRecord* Find(const RoutineHandle& routine) const;
    RoutineRecord& Acquire();
    [[gnu::always_inline]] inline void Resume(RoutineRecord& record, long frame);
    // Kept out of the resume itself, which stays small: letting go of a condition or an awaited routine,
    // and the end of a routine.
    [[gnu::noinline]] static void ReleaseWait(RoutineRecord& record);
    [[gnu::noinline]] void End(RoutineRecord& record);
    // False (and the routine finished, logged) when the condition cannot be evaluated.
    bool CheckPredicate(RoutineRecord& record, bool& due);
    void Finish(RoutineRecord& record);
    void Compact();

    const Time* time_;
    std::shared_ptr<RoutinePool> pool_;
    std::vector<RoutineRecord*> active_;
    int resumeDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
