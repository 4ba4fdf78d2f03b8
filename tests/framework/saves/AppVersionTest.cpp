/*
 * Checks the parsing and comparing of version strings, and the save backup that depends on them.
 * Parsing splits a version into three numbers, comparison goes through them in order, and a launch
 * compares the stored last version with the running one. The running version is process-wide
 * state, so a scope guard sets and restores it. The backup tests simulate successive launches by
 * building new stores and controllers over one shared backend.
 */
#include "framework/saves/AppVersion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "framework/saves/LastRunAppVersionController.h"
#include "framework/saves/SavesBackupController.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using OrvexCore::Game::Misc::AppVersion;

struct ParseCase {
    const char* version;
    bool ok;
    // The expected outputs also hold after a failure: a part that is present but not a number
    // becomes 0, and parts after it, or missing from the text, become -1. "1.x.3" thus gives 1, 0,
    // -1.
    int major, minor, build;
    // Null means that parsing must succeed without logging anything.
    const char* error;
};

TEST(AppVersion, ParsesThreeWholeNumbersAndReportsThePartThatFails) {
    // Blanks around a number are accepted and a fourth part is ignored, but trailing text such as
    // "1-beta" makes the whole part fail.
    const ParseCase cases[] = {
        {"1.2.3", true, 1, 2, 3, nullptr},
        {"10.0.25.7", true, 10, 0, 25, nullptr},
        {" 4. 5 .6", true, 4, 5, 6, nullptr},
        {"1.x.3", false, 1, 0, -1, "Can't parse _minor_ version number"},
        {"a.b.c", false, 0, -1, -1, "Can't parse _major_ version number"},
        {"2.0.1-beta", false, 2, 0, 0, "Can't parse _build_ version number"},
        {"", false, 0, -1, -1, "Can't parse _major_ version number"},
        {"1.2", false, 1, 2, -1, "has no build version number"},
        {"7", false, 7, -1, -1, "has no minor version number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        LogCapture log;
        // 99 appears in no case, so an output that parsing left untouched would be noticed.
        int major = 99, minor = 99, build = 99;
        EXPECT_EQ(AppVersion::ParseVersion(c.version, major, minor, build), c.ok);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(build, c.build);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
    }
}

TEST(AppVersion, ComparesNumberByNumber) {
    // Parts compare as numbers: 10 is above 9, although as text "1.10.0" sorts before "1.9.5".
    EXPECT_EQ(AppVersion::Compare("1.10.0", "1.9.5"), AppVersion::HIGHER);
    EXPECT_EQ(AppVersion::Compare("2.0.1", "2.0.1"), AppVersion::EQUAL);
    EXPECT_EQ(AppVersion::Compare("1.2.3", "1.2.10"), AppVersion::LOWER);
    EXPECT_EQ(AppVersion::Compare("2.0.0", "10.0.0"), AppVersion::LOWER);
    LogCapture log;
    // The left side parses to 1, 0, -1 and the right to 1, 0, 0, so the build number decides.
    EXPECT_EQ(AppVersion::Compare("1.x.0", "1.0.0"), AppVersion::LOWER)
        << "the failed part counts as 0, then -1";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_minor_"));
}

// Runs the application as one version, restoring the real one afterwards.
class RunningVersion {
public:
    explicit RunningVersion(const std::string& version) : previous_(AppVersion::version()) {
        AppVersion::SetApplicationVersion(version);
    }
    // Restoring matters because other tests in the same process read the same version.
    ~RunningVersion() { AppVersion::SetApplicationVersion(previous_); }

private:
    std::string previous_;
};

TEST(AppVersion, TheRunningVersionIsCachedInParts) {
    RunningVersion running("3.14.15");
    EXPECT_EQ(AppVersion::version(), "3.14.15");
    EXPECT_EQ(AppVersion::versionMajor(), 3);
    EXPECT_EQ(AppVersion::versionMinor(), 14);
    EXPECT_EQ(AppVersion::versionBuild(), 15);
}

class SavesBackupAfterUpdate : public ::testing::Test {
protected:
    // Plays the device's storage: it outlives the stores that each launch creates and drops.
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();

    // One launch of the application: the framework's start-up controllers, in binding order.
    bool Launch(const std::string& version) {
        // Must come first, because the property and the controllers below read the running
        // version; as the first local it is also the last to be destroyed.
        RunningVersion running(version);
        engine::SaveStore store(backend, "save");
        OrvexCore::Game::SaveProperties::LastRunAppVersionSaveProperty lastRun(store);
        OrvexCore::Game::Controllers::LastRunAppVersionController versions(lastRun);
        OrvexCore::Game::Controllers::SavesBackupController backups(versions, store);
        // The stored version has to be compared before the backup controller asks for the result,
        // so this order must stay.
        versions.Construct();
        backups.Construct();
        // Progress is saved after the controllers have run, so a backup made in this launch holds
        // the level of the previous one: 4 from 1.2.0, not the 5 of the newer version.
        store.Save("Level", version == "1.2.0" ? 4 : 5);
        return versions.isLastRunAppVersionLower();
    }
};

TEST_F(SavesBackupAfterUpdate, TheFirstRunOfANewerVersionBacksUpOnce) {
    LogCapture log;
    // With nothing stored, the last version defaults to the running one, so the two compare as
    // equal.
    EXPECT_FALSE(Launch("1.2.0"));
    EXPECT_FALSE(backend->Exists("save.bak")) << "a first install is no update";
    EXPECT_FALSE(Launch("1.2.0"));
    EXPECT_FALSE(backend->Exists("save.bak"));

    EXPECT_TRUE(Launch("1.3.0"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Last run version is lower. Creating backup..."));
    ASSERT_TRUE(backend->Exists("save.bak"));
    engine::SaveStore backup(backend, "save.bak");
    EXPECT_EQ(backup.Load("Level", 0), 4) << "the backup holds the progress of the older version";

    // The capture still holds the backup message of the previous launch, which would fail the
    // check below.
    log.Clear();
    EXPECT_FALSE(Launch("1.3.0"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Creating backup"));
    // The first launch of 1.3.0 saved level 5. A second backup would have copied it, so the 4
    // shows that there was none.
    EXPECT_EQ(engine::SaveStore(backend, "save.bak").Load("Level", 0), 4);

    EXPECT_FALSE(Launch("1.2.0")) << "going back is not an update";
}

}  // namespace
