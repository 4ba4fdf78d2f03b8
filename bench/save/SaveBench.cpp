/*
 * Measures the save store in two ways: by the time its flushes take on real files, and by the
 * number of writes that game frames cause on a device in memory. The timed parts fill a store,
 * flush it and then time further changes, with the interval between device syncs setting them
 * apart. The counting part runs a small engine in which bills paid through signals reach the
 * balance, and compares the device's write counter before and after a frame.
 */
#include "bench/save/SaveBench.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/core/SignalHub.h"
#include "game/core/Signals.h"
#include "game/economy/Balance.h"

namespace {

constexpr int kKeys = 100;

// Mean milliseconds of saving one key into a store already holding kKeys keys and flushing it.
double MeanSaveMilliseconds(const std::filesystem::path& file, double syncInterval, int saves) {
    engine::SaveStore store(file.string(), engine::SaveStore::Options{syncInterval, {}});
    for (int i = 0; i < kKeys; ++i) store.Save("key" + std::to_string(i), i);
    // Flushes the fill before the clock starts, so the loop below pays only for its own changes.
    store.FlushPending();
    // "key50" is already in the store, so the loop rewrites a value and the number of keys stays
    // at 100.
    const std::string key = "key" + std::to_string(kKeys / 2);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < saves; ++i) {
        // The value differs from the stored one each time: 50 gives way to 0, then 1, 2 and so on.
        // No save repeats the old value.
        store.Save(key, i);
        store.FlushPending();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / saves;
}

// Milliseconds a second spent flushing a store of kKeys keys that changes in every frame at 60 frames a
// second, with the game's pacing of device flushes (once a second) on a clock that follows the frames.
double FlushMillisecondsPerSecond(const std::filesystem::path& file, int seconds) {
    // Declared before the store because the store's clock reads it by reference; it must outlive
    // the store.
    double now = 0.0;
    engine::SaveStore store(file.string(), engine::SaveStore::Options{1.0, [&now] { return now; }});
    for (int i = 0; i < kKeys; ++i) store.Save("key" + std::to_string(i), i);
    store.FlushPending();
    std::chrono::duration<double, std::milli> flushing{0};
    for (int frame = 0; frame < seconds * 60; ++frame) {
        // Simulated time moves on by one frame whatever the real speed, so five seconds always
        // make 300 frames and the sync pacing follows them.
        now += 1.0 / 60;
        store.Save("BalanceAmountSaveId", float(frame));
        // Only the flush is timed; changing the value in memory is left out.
        const auto start = std::chrono::steady_clock::now();
        store.FlushPending();
        flushing += std::chrono::steady_clock::now() - start;
    }
    return flushing.count() / seconds;
}

// Pays 30 bills into the game's balance in one update when asked to, as collecting a pile does.
class BillCollector : public engine::Behaviour {
public:
    // Has to be set before `bills` rises above zero, since Update uses it without a test.
    hotel::SignalHub* hub = nullptr;
    int bills = 0;

protected:
    void Update() override {
        // Counts down to zero, so one request is paid in a single update and later frames dispatch
        // nothing.
        for (; bills > 0; --bills) hub->Get<hotel::Signals::EarnMoney>().Dispatch(10.0f);
    }
};

struct FrameWrites {
    int thirtyBills = 0;
    int idle = 0;
};

// Takes the difference of the device's write counter around single frames; a device in memory
// keeps the disk out of it.
FrameWrites CountFrameWrites() {
    auto device = std::make_shared<engine::MemorySaveBackend>();
    engine::EngineConfig config;
    config.saveBackend = device;
    engine::Engine engine(config);
    auto* hub = engine.CreateGameObject("Hub")->AddComponent<hotel::SignalHub>();
    engine.CreateGameObject("Balance")->AddComponent<hotel::Balance>()->SetSignalHub(hub);
    auto* collector = engine.CreateGameObject("Worker")->AddComponent<BillCollector>();
    collector->hub = hub;
    // Lets start-up run in a frame of its own, so writes made there are not charged to the bills.
    engine.Frame(1.0 / 60);
    FrameWrites writes;
    int before = device->writeCount();
    // Thirty bills of 10 change the balance thirty times, by 300 in all, within one frame.
    collector->bills = 30;
    engine.Frame(1.0 / 60);
    writes.thirtyBills = device->writeCount() - before;
    before = device->writeCount();
    engine.Frame(1.0 / 60);
    writes.idle = device->writeCount() - before;
    return writes;
}

}  // namespace

void RunSaveBenchmark() {
    // The process id in the name keeps benchmarks running at the same time out of each other's
    // files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hotel-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // An interval of 1e9 seconds never runs out during the benchmark, while 0.0 in the next call
    // leaves no wait between syncs.
    const double plain = MeanSaveMilliseconds(folder / "plain.json", 1e9, 500);
    const double synced = MeanSaveMilliseconds(folder / "synced.json", 0.0, 200);
    const double flushPerSecond = FlushMillisecondsPerSecond(folder / "paced.json", 5);
    std::error_code ec;
    // The stores were local to the calls above and are gone by now. With the error code, a failed
    // removal does not throw and the figures still get printed.
    std::filesystem::remove_all(folder, ec);
    const FrameWrites writes = CountFrameWrites();
    std::printf("save_one_key_100_keys = %.4f ms\n", plain);
    std::printf("save_one_key_100_keys_fsync = %.4f ms\n", synced);
    std::printf("save_flush_ms_per_second = %.3f ms\n", flushPerSecond);
    std::printf("save_writes_30_bills_one_frame = %d writes (target 1)\n", writes.thirtyBills);
    std::printf("save_writes_idle_frame = %d writes (target 0)\n", writes.idle);
}
