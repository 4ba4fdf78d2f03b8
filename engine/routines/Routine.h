#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routines/Coroutine.h"

namespace engine {

class Behaviour;
class RoutineScheduler;
struct RoutineRecord;
struct RoutinePool;

// What a suspended routine waits for; the waits that hold a condition or a routine come last.
enum class RoutineWait : std::uint8_t { None, Seconds, RealSeconds, NextFrame, Until, While, Routine };

// Where a started routine stands: the coroutine to resume next and what it waits for. The part of a
// routine's record that the commonest waits write, visible here so that they are written in place.
struct RoutinePoint {
    coro::coroutine_handle<> current;
    RoutineWait wait = RoutineWait::None;

    void WaitFor(RoutineWait kind, coro::coroutine_handle<> at) {
        wait = kind;
        current = at;
    }
};

// A timed routine: a coroutine that waits with `co_await` for seconds of game time, real seconds, the
// next frame, a condition or another routine. Start it with Behaviour::StartRoutine; awaiting a Routine
// inside another runs it at once as a nested step.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        // The record of the started routine this coroutine runs in (a RoutineRecord).
        RoutinePoint* record = nullptr;
        coro::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        // A finished nested routine hands control back to its caller through the scheduler's trampoline
        // (no symmetric transfer: WebAssembly builds may lack tail calls).
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})), parent_(other.parent_) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
            parent_ = other.parent_;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a Routine runs it now, inside the awaiting one, until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent);
    void await_resume();

private:
    friend class RoutineScheduler;
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    Handle parent_;
};

// A started routine, for stopping it or waiting for it to end. Empty when the start was refused. It names a
// slot of the scheduler's pool and the slot's generation at the start, so that it reads as ended once the
// routine is over, even after the slot serves another routine or the scheduler is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::shared_ptr<const RoutinePool> pool, std::uint32_t slot, std::uint32_t generation)
        : pool_(std::move(pool)), slot_(slot), generation_(generation) {}

    bool running() const;
    explicit operator bool() const { return static_cast<bool>(pool_); }
    bool operator==(const RoutineHandle& other) const {
        return pool_ == other.pool_ && slot_ == other.slot_ && generation_ == other.generation_;
    }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    std::shared_ptr<const RoutinePool> pool_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Waits `seconds` of game time (frozen while the time scale is 0). A wait of 0 still ends in a later frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().record->WaitFor(RoutineWait::NextFrame, h);
    }
    void await_resume() const noexcept {}
};

// Reads the frame's game-time delta without waiting: `float dt = co_await ScaledDeltaTime{};`.
struct ScaledDeltaTime {
    float value = 0.0f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    float await_resume() const noexcept { return value; }
};

// Resumes in the first later frame in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the predicate no longer holds.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
