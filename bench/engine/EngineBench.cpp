// Engine core figures: Update dispatch, routine resumption and heap allocations of a steady frame.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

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

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

template <class F>
double Best(int runs, F&& body) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        body();
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

}  // namespace

int main() {
    const int count = 10000;
    const int frames = 200;
    {
        engine::Engine engine;
        engine::HeadlessDriver driver(engine);
        for (int i = 0; i < count; ++i) engine.CreateGameObject("Ticker")->AddComponent<Ticker>();
        driver.Step(2);
        // The frame's other stages are nearly empty here, so a frame is dominated by the Update calls.
        double empty = Best(5, [&] { driver.Step(frames); });
        std::printf("update_call_10000_behaviours = %.2f ns\n",
                    empty * 1e9 / (static_cast<double>(frames) * count));
        long before = g_allocations;
        driver.Step(frames);
        std::printf("allocations_per_steady_frame_behaviours = %.2f count\n",
                    static_cast<double>(g_allocations - before) / frames);
    }
    {
        engine::Engine engine;
        engine::HeadlessDriver driver(engine);
        for (int i = 0; i < count; ++i) engine.CreateGameObject("Waiter")->AddComponent<Waiter>();
        driver.Step(3);
        double total = Best(5, [&] { driver.Step(frames); });
        std::printf("routine_resume_10000_routines = %.2f ns\n",
                    total * 1e9 / (static_cast<double>(frames) * count));
        long before = g_allocations;
        driver.Step(frames);
        std::printf("allocations_per_steady_frame_routines = %.2f count\n",
                    static_cast<double>(g_allocations - before) / frames);
    }
    return 0;
}
