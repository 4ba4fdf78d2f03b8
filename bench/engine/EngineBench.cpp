// Engine core figures: Update dispatch, routine resumption and heap allocations of a steady frame, each
// beside the limit of its kind measured in the same run on the same counts: a virtual call over a contiguous
// array of objects and a bare coroutine resume. Machines here are shared, so the ratios are the figures to
// compare.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "engine/routines/Coroutine.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"

namespace {
long g_allocations = 0;
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

class Waiter : public engine::Behaviour {
public:
    long resumes = 0;
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame{};
            ++resumes;
        }
    }

protected:
    void Start() override { StartRoutine(Loop()); }
};

// The dispatch limit: the same work behind a virtual call, objects side by side in one array.
class Tickable {
public:
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

// Kept out of line, as every Update is to the engine that calls it.
class Counter : public Tickable {
public:
    int ticks = 0;
    [[gnu::noinline]] void Tick() override { ++ticks; }
};

// A behaviour like Waiter without the routine: what the frame costs the waiters besides their resumes.
class Idler : public engine::Behaviour {};

// The resume limit: a coroutine that only suspends, resumed straight through its handle.
struct BareCoroutine {
    struct promise_type {
        BareCoroutine get_return_object() {
            return {engine::coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        engine::coro::suspend_always initial_suspend() noexcept { return {}; }
        engine::coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::abort(); }
    };
    engine::coro::coroutine_handle<promise_type> handle;
};

BareCoroutine Loop(long& resumes) {
    for (;;) {
        co_await engine::coro::suspend_always{};
        ++resumes;
    }
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

template <class F>
double Time(F&& body) {
    auto start = std::chrono::steady_clock::now();
    body();
    return Seconds(std::chrono::steady_clock::now() - start);
}

// The best time of each body over several runs, the bodies taking turns so that all meet the same load.
std::vector<double> BestTakingTurns(int runs, const std::vector<std::function<void()>>& bodies) {
    std::vector<double> best(bodies.size(), 1e30);
    for (int i = 0; i < runs; ++i)
        for (std::size_t b = 0; b < bodies.size(); ++b) best[b] = std::min(best[b], Time(bodies[b]));
    return best;
}

// Update dispatch over `count` behaviours against the virtual-call limit on the same count; `suffix` names
// the ratio's figure ("" for the first count, which keeps the figures' plain names).
void MeasureUpdates(int count, int frames, const char* suffix) {
    const double calls = static_cast<double>(frames) * count;
    engine::Engine engine;
    engine::HeadlessDriver driver(engine);
    for (int i = 0; i < count; ++i) engine.CreateGameObject("Ticker")->AddComponent<Ticker>();
    driver.Step(2);
    std::vector<Counter> counters(static_cast<std::size_t>(count));
    std::vector<Tickable*> tickables;
    for (Counter& c : counters) tickables.push_back(&c);
    // The frame's other stages are nearly empty here, so a frame is dominated by the Update calls.
    auto best = BestTakingTurns(15, {[&] { driver.Step(frames); },
                                     [&] {
                                         for (int f = 0; f < frames; ++f)
                                             for (Tickable* t : tickables) t->Tick();
                                     }});
    std::printf("update_call_%d_behaviours = %.2f ns\n", count, best[0] * 1e9 / calls);
    std::printf("update_virtual_call_limit%s_ns = %.2f ns\n", suffix, best[1] * 1e9 / calls);
    std::printf("update_ratio_to_limit%s = %.2f x\n", suffix, best[0] / best[1]);
    long before = g_allocations;
    driver.Step(frames);
    if (*suffix == '\0')
        std::printf("allocations_per_steady_frame_behaviours = %.2f count\n",
                    static_cast<double>(g_allocations - before) / frames);
    if (counters.front().ticks == 0) std::printf("virtual call limit did not run\n");
}

}  // namespace

int main() {
    const int count = 10000;
    const int frames = 200;
    const double calls = static_cast<double>(frames) * count;
    MeasureUpdates(count, frames, "");
    MeasureUpdates(100000, frames / 10, "_100000");
    {
        engine::Engine engine;
        engine::HeadlessDriver driver(engine);
        for (int i = 0; i < count; ++i) engine.CreateGameObject("Waiter")->AddComponent<Waiter>();
        driver.Step(3);
        engine::Engine idle;
        engine::HeadlessDriver idleDriver(idle);
        for (int i = 0; i < count; ++i) idle.CreateGameObject("Idler")->AddComponent<Idler>();
        idleDriver.Step(3);
        // Each counts its resumes in its own place, as each waiter does, the places side by side.
        std::vector<long> bareResumes(count, 0);
        std::vector<BareCoroutine> bare;
        for (int i = 0; i < count; ++i) bare.push_back(Loop(bareResumes[i]));
        // A resume is what a frame of waiters costs beyond the same frame of idle behaviours.
        auto best = BestTakingTurns(15, {[&] { driver.Step(frames); }, [&] { idleDriver.Step(frames); },
                                         [&] {
                                             for (int f = 0; f < frames; ++f)
                                                 for (BareCoroutine& c : bare) c.handle.resume();
                                         }});
        const double resume = best[0] - best[1], limit = best[2];
        std::printf("routine_resume_10000_routines = %.2f ns\n", resume * 1e9 / calls);
        std::printf("routine_raw_resume_limit_ns = %.2f ns\n", limit * 1e9 / calls);
        std::printf("routine_ratio_to_limit = %.2f x\n", resume / limit);
        long before = g_allocations;
        driver.Step(frames);
        std::printf("allocations_per_steady_frame_routines = %.2f count\n",
                    static_cast<double>(g_allocations - before) / frames);
        for (BareCoroutine& c : bare) c.handle.destroy();
        if (bareResumes.front() == 0) std::printf("raw resume limit did not run\n");
    }
    return 0;
}
