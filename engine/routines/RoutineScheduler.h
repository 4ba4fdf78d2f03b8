#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Behaviour;
class Time;

enum class RoutineWait { None, Seconds, RealSeconds, NextFrame, Until, While, Routine };

// The state of one started routine; shared with the handles given out for it.
struct RoutineRecord {
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    Routine root;
    coro::coroutine_handle<> current;
    RoutineWait wait = RoutineWait::None;
    double wakeAt = 0.0;
    long waitingSinceFrame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineRecord> awaited;
    bool finished = false;
    bool running = false;
    // Set when control moves between a routine and a nested one; the scheduler resumes `current` again.
    bool transfer = false;
    bool stopRequested = false;

    void WaitFor(RoutineWait kind, coro::coroutine_handle<> at);
};

// Runs the routines of one engine: starts them, resumes those whose wait is over once per frame, and
// stops them with their owners.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(&time) {}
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
    void Resume(RoutineRecord& record);
    // False (and the routine finished, logged) when the condition cannot be evaluated.
    bool CheckPredicate(RoutineRecord& record, bool& due);
    void Finish(RoutineRecord& record);
    void Compact();

    const Time* time_;
    std::vector<std::shared_ptr<RoutineRecord>> active_;
    int resumeDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
