/*
 * Exercises loading JSON assets over several frames, against a folder of files that the test
 * writes itself. A load is requested, the driver steps frames, and the load object then reports
 * its progress, completion or failure; posted callbacks pass through the same frame steps.
 */
#include "engine/assets/AssetStore.h"

#include <gtest/gtest.h>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "framework/levels/AssetFolder.h"

namespace engine {
namespace {

class AssetStoreTest : public ::testing::Test {
protected:
    // Config reads folder while the engine is being built, so folder must stay declared before
    // engine.
    AssetStoreTest() : engine(Config()), driver(engine) {}
    EngineConfig Config() {
        EngineConfig config;
        config.assetsRoot = folder.root();
        return config;
    }
    AssetFolder folder;
    Engine engine;
    HeadlessDriver driver;
    AssetStore store{engine, 3};
};

TEST_F(AssetStoreTest, ALoadCompletesInALaterFrameOnTheMainThreadWithRisingProgress) {
    folder.Write("Levels/One", R"({"levelName": "One"})");
    auto load = store.LoadAsync("Levels/One");
    int completions = 0;
    load->completed.Add([&](AssetLoad& done) {
        ++completions;
        EXPECT_EQ(done.document()->at("levelName"), "One");
    });
    EXPECT_FALSE(load->isDone());
    driver.Step(1);
    // One frame leaves the load part done, with progress strictly between 0 and 1; three more
    // finish it.
    EXPECT_FALSE(load->isDone());
    EXPECT_GT(load->progress(), 0.0f);
    EXPECT_LT(load->progress(), 1.0f);
    driver.Step(3);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(store.IsLoaded("Levels/One"));
    EXPECT_EQ(store.LoadAsync("Levels/One"), store.LoadAsync("Levels/One"))
        << "one load is joined, not doubled";
}

TEST_F(AssetStoreTest, MissingBrokenAndUnsafeKeysFailWithALoggedError) {
    folder.Write("Broken", "{ not json");
    LogCapture log;
    auto missing = store.LoadAsync("Nothing/Here");
    auto broken = store.LoadAsync("Broken");
    auto climbing = store.LoadAsync("../../etc/passwd");
    driver.Step(5);
    // A failed load still counts as done, so waiting code must check failed() before it uses the
    // document.
    for (const auto& load : {missing, broken, climbing}) {
        EXPECT_TRUE(load->isDone());
        EXPECT_TRUE(load->failed());
        EXPECT_EQ(load->document(), nullptr);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a valid asset key"));
    // Kept after the error count, so whatever this call logs cannot disturb the expected 3.
    EXPECT_EQ(store.LoadNow("Broken"), nullptr);
}

TEST_F(AssetStoreTest, PostedWorkRunsInTheNextFrameAndWhatItPostsWaitsAnother) {
    int ran = 0;
    store.Post([&] {
        ++ran;
        // Posting from inside a callback must not run in the same pass, so ran goes 0, 1, 2 over
        // two frames.
        store.Post([&] { ++ran; });
    });
    EXPECT_EQ(ran, 0);
    driver.Step(1);
    EXPECT_EQ(ran, 1);
    driver.Step(1);
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace engine
