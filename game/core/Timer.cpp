/*
 * Starts a separate routine for each request; the routine keeps its own action and skips an empty
 * one after the wait.
 */
#include "game/core/Timer.h"

namespace hotel {

void Timer::ExecuteWithDelay(std::function<void()> action, float delay) {
    StartRoutine(Delayed(std::move(action), delay));
}

engine::Routine Timer::Delayed(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (action) action();
}

}  // namespace hotel
