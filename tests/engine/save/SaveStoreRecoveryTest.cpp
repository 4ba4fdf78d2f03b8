/*
 * Damages a save on disk, or makes an in-memory medium refuse access, then checks what a newly
 * opened SaveStore returns, logs and leaves behind. ValidDocument produces real saved text from
 * which incomplete documents are cut, and the fixture gives each test a fresh folder and one file
 * path. Where a good state is needed first, a store writes it in a scope of its own and is gone
 * before the damage is done. The log capture starts before the store under test is opened, so
 * messages from opening and from loading both count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SaveTestFolder.h"
#include "engine/events/Log.h"
#include "engine/save/FileSaveBackend.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SaveStore;

// The blob is read after FlushPending because the values must have reached the backend before its
// text can be taken. The string is returned by value, so it outlives the local store and backend.
std::string ValidDocument() {
    auto backend = std::make_shared<engine::MemorySaveBackend>();
    SaveStore store(backend, "doc");
    store.Save("Level", 12);
    store.Save("SoftCurrencyAmount", 340);
    store.FlushPending();
    return *backend->Blob("doc");
}

struct Corruption {
    const char* name;
    std::string content;
};

// The cases fail at different depths: text that is not JSON, JSON whose root is an array, and
// objects with an unsupported version or without entries. Half of a valid document lacks its
// closing brace, so it cannot parse.
std::vector<Corruption> Corruptions() {
    const std::string valid = ValidDocument();
    return {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"garbage", "\x01\x7f\xff not json at all"},
        {"not an object", "[1, 2, 3]"},
        {"unknown format version", R"({"version":99,"entries":{}})"},
        {"no entries", R"({"version":1})"},
    };
}

class SaveStoreRecovery : public ::testing::Test {
protected:
    SaveTestFolder folder;
    std::string file = folder.File("save.json");
};

TEST_F(SaveStoreRecovery, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    for (const auto& corruption : Corruptions()) {
        SCOPED_TRACE(corruption.name);
        // Clears what the previous round set aside, so the content compared below belongs to this
        // round. Removing a name that does not exist is no error.
        std::filesystem::remove(file + ".corrupt");
        SaveTestFolder::Write(file, corruption.content);
        LogCapture log;
        SaveStore store(file);
        EXPECT_EQ(store.Load("Level", -1), -1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Save file '" + file + "' cannot be used"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no backup"));
        EXPECT_EQ(SaveTestFolder::Read(store.setAsideName()), corruption.content);
        // The bad file is moved, not copied: its old path must be free for the next save.
        EXPECT_FALSE(std::filesystem::exists(file));

        store.Save("Level", 2);
        store.FlushPending();
        // Forgets the recovery messages, so the empty log below speaks for the second opening
        // alone.
        log.Clear();
        EXPECT_EQ(SaveStore(file).Load("Level", -1), 2);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST_F(SaveStoreRecovery, ACorruptFileFallsBackToTheBackupWhichBecomesTheFile) {
    for (const auto& corruption : Corruptions()) {
        SCOPED_TRACE(corruption.name);
        {
            SaveStore store(file);
            // Drops what the previous round left in the file. The backup is then taken at 7 and
            // the live value moves on to 8, so reading 7 later can come from nothing but the
            // backup.
            store.DeleteAll();
            store.Save("Level", 7);
            store.CreateBackup();
            store.Save("Level", 8);
        }
        SaveTestFolder::Write(file, corruption.content);
        LogCapture log;
        SaveStore store(file);
        EXPECT_EQ(store.Load("Level", -1), 7);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be used"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "restored from its backup"));
        EXPECT_EQ(SaveTestFolder::Read(store.setAsideName()), corruption.content);

        log.Clear();
        EXPECT_EQ(SaveStore(file).Load("Level", -1), 7);
        EXPECT_TRUE(log.Entries().empty()) << "the backup was written back as the file";
    }
}

TEST_F(SaveStoreRecovery, ACorruptBackupLeavesTheDefaults) {
    SaveTestFolder::Write(file, "{");
    SaveTestFolder::Write(file + ".bak", "}");
    LogCapture log;
    SaveStore store(file);
    EXPECT_EQ(store.Load("Level", -1), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "its backup cannot be used either"));
}

TEST_F(SaveStoreRecovery, AWriterKilledMidSaveLeavesThePreviousFileReadable) {
    {
        // There is no explicit flush: the later read of 5 relies on the value having reached the
        // file by the time this store is gone.
        SaveStore store(file);
        store.Save("Level", 5);
    }
    // Twenty characters are less than the whole document, so the temporary file holds incomplete
    // JSON, as an interrupted write would leave it.
    const std::string half = ValidDocument().substr(0, 20);
    SaveTestFolder::Write(engine::FileSaveBackend::TemporaryPathFor(file), half);

    LogCapture log;
    SaveStore store(file);
    EXPECT_EQ(store.Load("Level", 0), 5);
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_TRUE(store.Save("Level", 6));
    EXPECT_TRUE(store.FlushPending());
    // The stale temporary file must neither block the new write nor survive it.
    EXPECT_FALSE(std::filesystem::exists(engine::FileSaveBackend::TemporaryPathFor(file)));
    EXPECT_EQ(SaveStore(file).Load("Level", 0), 6);
}

TEST_F(SaveStoreRecovery, AnUnreadableFileIsReportedAndSetAside) {
    // A directory under the save's name exists but cannot be read as a file, which forces the read
    // error. Setting it aside moves the directory itself and frees the path for the save below.
    std::filesystem::create_directories(file);
    LogCapture log;
    SaveStore store(file);
    EXPECT_EQ(store.Load("Level", 3), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read '" + file + "'"));
    EXPECT_TRUE(std::filesystem::is_directory(store.setAsideName()));
    EXPECT_TRUE(store.Save("Level", 4));
    EXPECT_TRUE(store.FlushPending());
    EXPECT_EQ(SaveStore(file).Load("Level", 0), 4);
}

TEST_F(SaveStoreRecovery, AnUnreadableMediumStillLetsTheGameRun) {
    auto backend = std::make_shared<engine::MemorySaveBackend>();
    SaveStore(backend, "slot").Save("Level", 4);
    backend->SetFailReads(true);
    backend->SetFailWrites(true);
    LogCapture log;
    SaveStore store(backend, "slot");
    EXPECT_EQ(store.Load("Level", 1), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be moved aside"));
    store.Save("Level", 2);
    EXPECT_FALSE(store.FlushPending());
    // The flush failed, yet the value saved in this session is still served from memory.
    EXPECT_EQ(store.Load("Level", 1), 2);
}

}  // namespace

namespace {

TEST_F(SaveStoreRecovery, AFileNestedTooDeepToWriteBackIsSetAsideForTheBackup) {
    const std::string deep =
        SaveTestFolder::Read(HOTEL_SOURCE_DIR "/tests/engine/save/fixtures/deep_nesting.json");
    // Read gives an empty string for a file it cannot open, so this stops the test when the
    // fixture is missing instead of letting it run on an empty document.
    ASSERT_GT(deep.size(), 20000u);
    {
        SaveStore store(file);
        store.Save("Level", 2);
        store.CreateBackup();
    }
    SaveTestFolder::Write(file, deep);
    LogCapture log;
    SaveStore store(file);
    EXPECT_EQ(store.Load("Level", -1), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nest more than 64 levels deep"));
    EXPECT_EQ(SaveTestFolder::Read(store.setAsideName()), deep);
    store.Save("Level", 3);
    EXPECT_TRUE(store.FlushPending());
    EXPECT_EQ(SaveStore(file).Load("Level", -1), 3);
}

}  // namespace
