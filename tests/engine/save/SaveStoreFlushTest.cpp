/*
 * Checks when saved values reach the device and what can be read back after failures. The store
 * gathers changes and writes them together on a flush, by the end of an engine frame or by a
 * direct call, while syncs of the device are rate limited. An in-memory device, shared by pointer,
 * outlives the store or engine using it, so a fresh store on the same device shows what a restart
 * would find. Where the time limits are tested, time comes from a clock moved by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::MemorySaveBackend;
using engine::SaveStore;

// A clock the test moves by hand.
struct FakeClock {
    double now = 100.0;
    SaveStore::Options Options(double syncInterval = 1.0) {
        // The store reads the time through this pointer, so the clock must outlive it; the tests
        // declare the clock first.
        return SaveStore::Options{syncInterval, [this] { return now; }};
    }
};

// Saves `count` values in each of its updates while `count` is set.
class Collector : public engine::Behaviour {
public:
    int count = 0;
    int total = 0;

protected:
    void Update() override {
        for (int i = 0; i < count; ++i) engine().saves().Save("BalanceAmountSaveId", float(++total));
    }
};

TEST(SaveStoreFlush, AFrameWritesItsChangesOnceAndAnIdleFrameWritesNothing) {
    auto device = std::make_shared<MemorySaveBackend>();
    engine::EngineConfig config;
    config.saveBackend = device;
    Collector* collector = nullptr;
    {
        engine::Engine engine(config);
        collector = engine.CreateGameObject("Collector")->AddComponent<Collector>();
        engine.Frame(1.0 / 60);
        EXPECT_EQ(device->writeCount(), 0);

        collector->count = 30;
        // Thirty saves to one key become a single write holding the last value, 30.
        engine.Frame(1.0 / 60);
        EXPECT_EQ(device->writeCount(), 1);
        EXPECT_EQ(SaveStore(device, config.saveName).Load("BalanceAmountSaveId", 0.0f), 30.0f)
            << "on the device by the end of the frame";

        collector->count = 0;
        engine.Frame(1.0 / 60);
        EXPECT_EQ(device->writeCount(), 1);

        // A change made outside a frame is not lost when the engine shuts down.
        engine.saves().Save("TutorialPassed", true);
    }
    EXPECT_EQ(device->writeCount(), 2);
    EXPECT_TRUE(SaveStore(device, config.saveName).Load("TutorialPassed", false));
}

TEST(SaveStoreFlush, TheDeviceIsFlushedAtMostOnceASecondAndSoonAfterTheLastWrite) {
    FakeClock clock;
    auto device = std::make_shared<MemorySaveBackend>();
    SaveStore store(device, "slot", clock.Options());
    // 180 frames cover 3 s. Every frame writes, but syncs fall at about 0, 1 and 2 s, which leaves
    // the writes of the last second unsynced.
    for (int frame = 0; frame < 180; ++frame) {
        store.Save("frame", frame);
        store.FlushPending();
        clock.now += 1.0 / 60;
    }
    EXPECT_EQ(device->writeCount(), 180);
    EXPECT_EQ(device->syncCount(), 3) << "the first write, then one a second";

    // Idle frames still flush the last unsynced write once its second has passed.
    for (int frame = 0; frame < 120; ++frame) {
        // The store is unchanged here, so no writes are added; a single sync at about 3 s covers
        // the rest and later idle frames add none.
        store.FlushPending();
        clock.now += 1.0 / 60;
    }
    EXPECT_EQ(device->writeCount(), 180);
    EXPECT_EQ(device->syncCount(), 4);
}

TEST(SaveStoreFlush, AMediumThatRefusesWritesIsReportedOnceAMinuteAndWhenItRecovers) {
    FakeClock clock;
    auto device = std::make_shared<MemorySaveBackend>();
    SaveStore store(device, "slot", clock.Options());
    device->SetFailWrites(true);
    LogCapture log;
    // About 30 changes in 12 s of play.
    for (int change = 0; change < 30; ++change) {
        store.Save("Balance", change);
        EXPECT_FALSE(store.FlushPending());
        clock.now += 0.4;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'slot' could not be written"));

    // The first failure was reported and the next 29 were held back. This jump passes the minute,
    // so failure 31 reports 30 since the last report, itself included.
    clock.now += 60.0;
    store.Save("Balance", 30);
    store.FlushPending();
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "30 more failed writes since the last report, 31 in all"));

    device->SetFailWrites(false);
    // No Save comes before this flush: the failed change stayed pending and is written now.
    EXPECT_TRUE(store.FlushPending());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "'slot' is written again, after 31 failed writes"));
    EXPECT_EQ(SaveStore(device, "slot").Load("Balance", -1), 30);

    log.Clear();
    device->SetFailWrites(true);
    // The clock has not moved since the last report, so recovery must have reset the one-minute
    // limit.
    store.Save("Balance", 31);
    store.FlushPending();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a new outage is reported at once";
}

// A device whose owner is killed after `budget` changes: later changes do not happen.
class KilledDevice : public MemorySaveBackend {
public:
    int budget = 1 << 30;
    // The budget is spent before the base call, so once it is gone the stored data stays as it
    // was. Reads cost nothing.
    bool Write(const std::string& name, std::string_view data, bool sync, std::string& error) override {
        return Spend(error) && MemorySaveBackend::Write(name, data, sync, error);
    }
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        return Spend(error) && MemorySaveBackend::Rename(from, to, error);
    }
    bool Remove(const std::string& name, std::string& error) override {
        return Spend(error) && MemorySaveBackend::Remove(name, error);
    }

private:
    bool Spend(std::string& error) {
        if (budget-- > 0) return true;
        error = "killed";
        return false;
    }
};

TEST(SaveStoreFlush, AKillAtAnyStepOfARecoveryStillStartsFromTheBackup) {
    const std::string damage[] = {"{\"version\":1,\"entr", ""};
    for (const std::string& damaged : damage) {
        for (int steps = 0; steps < 4; ++steps) {
            SCOPED_TRACE("kill after " + std::to_string(steps) + " steps, damage of " +
                         std::to_string(damaged.size()) + " bytes");
            auto device = std::make_shared<KilledDevice>();
            {
                SaveStore store(device, "slot");
                store.Save("Level", 7);
                // The backup holds 7 and the store then moves on to 8, so reading 7 proves that
                // the backup was used.
                store.CreateBackup();
                store.Save("Level", 8);
            }
            device->SetBlob("slot", damaged);
            device->budget = steps;
            {
                LogCapture quiet;
                SaveStore dying(device, "slot");
                // The result does not matter: this load starts the recovery, and the budget may
                // cut it off after 0 to 3 changes.
                dying.Load("Level", -1);
            }
            device->budget = 1 << 30;
            LogCapture log;
            SaveStore restarted(device, "slot");
            EXPECT_EQ(restarted.Load("Level", -1), 7);
            // A second fresh store checks that the recovery was left on the device and did not
            // exist just in memory.
            EXPECT_EQ(SaveStore(device, "slot").Load("Level", -1), 7);
        }
    }
}

TEST(SaveStoreFlush, AMissingFileBesideABackupLoadsTheBackup) {
    auto device = std::make_shared<MemorySaveBackend>();
    {
        SaveStore store(device, "slot");
        store.Save("Level", 5);
        store.CreateBackup();
    }
    // What an interrupted recovery of earlier versions left behind.
    std::string error;
    device->Rename("slot", "slot.corrupt", error);
    LogCapture log;
    SaveStore store(device, "slot");
    EXPECT_EQ(store.Load("Level", -1), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'slot' is missing; it was restored from its backup"));
    EXPECT_TRUE(device->Blob("slot").has_value()) << "the backup is written back as the file";
}

TEST(SaveStoreFlush, ACheckedLoadRejectsOutOfRangeNumbersNamingFileAndKey) {
    auto device = std::make_shared<MemorySaveBackend>();
    // The text parses into a float infinity, so it is the caller's predicate that rejects it, and
    // the reason text passed to Load ends up in the message.
    device->SetBlob("slot", R"({"version":1,"entries":{"Balance":{"type":"float","value":"Infinity"}}})");
    SaveStore store(device, "slot");
    LogCapture log;
    const auto finite = [](float v) { return std::isfinite(v); };
    EXPECT_EQ(store.Load<float>("Balance", 2.0f, finite, "is not a finite number"), 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Save file 'slot': the value under key 'Balance' is unusable "
                             "(it is not a finite number); the default is used."));
}

}  // namespace
