/*
 * Exercises SaveStore through its public calls: typed saving and loading, deletion, backups,
 * record tags and failing writes. Most checks save through one store, flush or close it, and read
 * through a second store on the same file or memory backend, because the first could answer from
 * memory. The record types at the top cover three ways of being stored: plain JSON conversion,
 * conversion with an alias, and a separate codec. Tests that need exact file text plant it with
 * SetBlob, and those concerned with errors capture the log around the loads.
 */
#include "engine/save/SaveStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SaveTestFolder.h"
#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"

namespace saves_test {

// The tag written for this record is expected to be saves_test::PlaceRecord, so renaming it or
// moving it to another namespace changes what the tag test sees.
struct PlaceRecord {
    bool bought = false;
    int progress = 0;
    bool operator==(const PlaceRecord&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(PlaceRecord, bought, progress)
};

struct AliasedRecord {
    // Reaches the hook as the alias of the record type, where TagFor turns it into a tag. Records
    // without this member arrive with an empty alias.
    static constexpr std::string_view saveTypeAlias = "Short";
    int level = 1;
    bool operator==(const AliasedRecord&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(AliasedRecord, level)
};

// Fields private and no to_json: stored through a codec.
class SealedRecord {
public:
    SealedRecord() = default;
    explicit SealedRecord(std::string label) : label_(std::move(label)) {}
    const std::string& label() const { return label_; }
    bool operator==(const SealedRecord&) const = default;

private:
    // Lets the codec reach label_, which has no setter.
    friend struct engine::SaveRecordCodec<SealedRecord>;
    std::string label_;
};

}  // namespace saves_test

// The specialization must be declared before anything in this translation unit instantiates the
// codec for SealedRecord, so it stands ahead of the tests.
template <>
struct engine::SaveRecordCodec<saves_test::SealedRecord> {
    static void Write(const saves_test::SealedRecord& record, nlohmann::json& out) {
        out["label"] = record.label_;
    }
    // A missing label makes at() throw, and a label that is not a string makes get() throw.
    // Neither is caught here; the store is expected to turn the failure into the caller's default.
    static void Read(const nlohmann::json& in, saves_test::SealedRecord& record) {
        record.label_ = in.at("label").get<std::string>();
    }
};

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::MemorySaveBackend;
using engine::SaveStore;
using saves_test::AliasedRecord;
using saves_test::PlaceRecord;
using saves_test::SealedRecord;

// Writes aliased records as "[T]" + alias and still reads one older tag.
class TestAliasHook : public engine::SaveTypeAliasHook {
public:
    // Returning nothing leaves the choice of tag to the store, which then uses the type's own
    // name. The alias Short gives [T]Short.
    std::optional<std::string> TagFor(const engine::SaveRecordType& type) override {
        if (type.alias.empty()) return std::nullopt;
        return "[T]" + type.alias;
    }
    // The old tag is matched without looking at the expected type. Other tags are accepted when
    // they equal what TagFor would write for the expected record, so the two methods must keep the
    // same format.
    std::optional<std::type_index> TypeFor(const std::string& tag,
                                           const engine::SaveRecordType& expected) override {
        if (tag == "OldAliasedRecord") return std::type_index(typeid(AliasedRecord));
        if (!expected.alias.empty() && tag == "[T]" + expected.alias) return expected.type;
        return std::nullopt;
    }
};

TEST(SaveStore, EveryTypeSurvivesReopening) {
    SaveTestFolder folder;
    const std::string file = folder.File("save.json");
    // The empty list under b checks that an empty container keeps its key and its element type.
    const std::map<std::string, std::vector<int>> nested{{"a", {1, 2}}, {"b", {}}};
    const std::vector<PlaceRecord> places{{true, 3}, {false, -7}};
    const std::map<std::string, SealedRecord> sealedByKey{{"x", SealedRecord("é \"quoted\"")}};
    {
        SaveStore store(file);
        store.Save("bool", true);
        store.Save("intMin", INT_MIN);
        store.Save("intMax", INT_MAX);
        store.Save("float", 0.1f);
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        store.Save("floatNaN", std::numeric_limits<float>::quiet_NaN());
        store.Save("floatInf", -std::numeric_limits<float>::infinity());
        store.Save("double", 1.0 / 3.0);
        store.Save("string", std::string("Hotel \"Orvex\" \xE2\x98\x85\n"));
        store.Save("ints", std::vector<int>{4, -5, 6});
        // The empty string is a legal map key and must come back as one.
        store.Save("floatsByName", std::map<std::string, float>{{"speed", 2.5f}, {"", -1.0f}});
        store.Save("nested", nested);
        store.Save("place", PlaceRecord{true, 37});
        store.Save("places", places);
        store.Save("sealed", sealedByKey);
    }
    SaveStore store(file);
    // Capture starts after the store is open, so the empty log at the end is about the loads.
    LogCapture log;
    EXPECT_TRUE(store.Load("bool", false));
    EXPECT_EQ(store.Load("intMin", 0), INT_MIN);
    EXPECT_EQ(store.Load("intMax", 0), INT_MAX);
    // Exact equality is intended: the stored digits must be enough to rebuild the same float.
    EXPECT_EQ(store.Load("float", 0.0f), 0.1f);
    // NaN compares unequal even to itself, so equality cannot be used here.
    EXPECT_TRUE(std::isnan(store.Load("floatNaN", 0.0f)));
    EXPECT_EQ(store.Load("floatInf", 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.Load("double", 0.0), 1.0 / 3.0);
    EXPECT_EQ(store.Load("string", std::string()), "Hotel \"Orvex\" \xE2\x98\x85\n");
    EXPECT_EQ(store.Load("ints", std::vector<int>{}), (std::vector<int>{4, -5, 6}));
    EXPECT_EQ(store.Load("floatsByName", std::map<std::string, float>{}),
              (std::map<std::string, float>{{"speed", 2.5f}, {"", -1.0f}}));
    EXPECT_EQ(store.Load("nested", std::map<std::string, std::vector<int>>{}), nested);
    EXPECT_EQ(store.Load("place", PlaceRecord{}), (PlaceRecord{true, 37}));
    EXPECT_EQ(store.Load("places", std::vector<PlaceRecord>{}), places);
    EXPECT_EQ(store.Load("sealed", std::map<std::string, SealedRecord>{}), sealedByKey);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SaveStore, AbsentKeysGiveTheDefaultAndKeysCanBeDeleted) {
    auto backend = std::make_shared<MemorySaveBackend>();
    SaveStore store(backend, "save");
    EXPECT_EQ(store.Load("Level", 42), 42);
    // The default differs from a newly made PlaceRecord, which shows that the caller's value is
    // handed back and not an empty record.
    EXPECT_EQ(store.Load("place", PlaceRecord{true, 5}), (PlaceRecord{true, 5}));
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_FALSE(backend->Exists("save")) << "reading alone writes nothing";

    store.Save("Level", 3);
    store.Save("Music", false);
    EXPECT_TRUE(store.HasKey("Level"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Level", "Music"}));
    EXPECT_TRUE(store.DeleteKey("Level"));
    // The first call removed the key, so the second has nothing to delete and says so.
    EXPECT_FALSE(store.DeleteKey("Level"));
    EXPECT_TRUE(store.FlushPending());
    // A second store on the same backend sees what was flushed, so -1 proves that the deletion
    // reached the medium as well as memory.
    EXPECT_EQ(SaveStore(backend, "save").Load("Level", -1), -1);
    EXPECT_FALSE(SaveStore(backend, "save").Load("Music", true));
}

TEST(SaveStore, DeleteAllEmptiesTheFileButKeepsTheBackup) {
    SaveTestFolder folder;
    const std::string file = folder.File("save.json");
    SaveStore store(file);
    store.Save("TutorialPassed", false);
    store.Save("BalanceAmountSaveId", 120.0f);
    store.CreateBackup();
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_TRUE(std::filesystem::exists(store.backupName()));
    EXPECT_EQ(store.Load("BalanceAmountSaveId", 0.0f), 0.0f);
    engine::LogCapture log;
    // The backup still holds 120. If the emptied save were taken for a missing or damaged one,
    // reopening would bring 120 back and log a restore; 0 and a silent log rule that out.
    EXPECT_EQ(SaveStore(file).Load("BalanceAmountSaveId", 0.0f), 0.0f) << "not taken for a lost file";
    EXPECT_TRUE(log.Entries().empty());

    store.Save("BalanceAmountSaveId", 5.0f);
    store.FlushPending();
    EXPECT_EQ(SaveStore(file).Load("BalanceAmountSaveId", 0.0f), 5.0f);
}

TEST(SaveStore, SyncedWritesRoundTrip) {
    SaveTestFolder folder;
    // File joins the path without creating anything, so the folders nested and folder do not exist
    // yet and the write has to make them.
    SaveStore store(folder.File("nested/folder/save.json"), SaveStore::Options{0.0, {}});
    EXPECT_TRUE(store.Save("Level", 9));
    EXPECT_TRUE(store.FlushPending());
    EXPECT_EQ(SaveStore(folder.File("nested/folder/save.json")).Load("Level", 0), 9);
}

// One mismatch: write stores a value under k, and readsDefault loads k as another type and tells
// whether the caller's default came back. Both must use the key k, because the log check looks for
// that name.
struct WrongTypeCase {
    const char* name;
    std::function<void(SaveStore&)> write;
    std::function<bool(SaveStore&)> readsDefault;
};

TEST(SaveStore, AValueOfTheWrongTypeGivesTheDefaultAndIsLoggedOnce) {
    // The defaults differ from what a silent conversion would give. An int 3 read as float would
    // be 3, not 0.5, and true read as int would be 1, not 7, so a lenient load fails the case.
    const std::vector<WrongTypeCase> cases = {
        {"int read as string", [](SaveStore& s) { s.Save("k", 3); },
         [](SaveStore& s) { return s.Load("k", std::string("d")) == "d"; }},
        {"int read as float", [](SaveStore& s) { s.Save("k", 3); },
         [](SaveStore& s) { return s.Load("k", 0.5f) == 0.5f; }},
        {"bool read as int", [](SaveStore& s) { s.Save("k", true); },
         [](SaveStore& s) { return s.Load("k", 7) == 7; }},
        {"list read as map", [](SaveStore& s) { s.Save("k", std::vector<int>{1}); },
         [](SaveStore& s) { return s.Load("k", std::map<std::string, int>{}).empty(); }},
        {"list of int read as list of float", [](SaveStore& s) { s.Save("k", std::vector<int>{1}); },
         [](SaveStore& s) { return s.Load("k", std::vector<float>{}).empty(); }},
        {"record read as another record",
         [](SaveStore& s) {
             s.Save("k", PlaceRecord{true, 1});
         },
         [](SaveStore& s) { return s.Load("k", AliasedRecord{4}) == AliasedRecord{4}; }},
        {"float read as record", [](SaveStore& s) { s.Save("k", 1.5f); },
         [](SaveStore& s) { return s.Load("k", PlaceRecord{}) == PlaceRecord{}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStore store(std::make_shared<MemorySaveBackend>(), "slot");
        c.write(store);
        store.Save("other", 11);
        LogCapture log;
        EXPECT_TRUE(c.readsDefault(store));
        // The second identical read must give the default again without adding a second error, so
        // a value read every frame cannot flood the log.
        EXPECT_TRUE(c.readsDefault(store));
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'slot'"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "key 'k'"));
        // One bad read leaves the neighbouring key usable.
        EXPECT_EQ(store.Load("other", 0), 11);
    }
}

TEST(SaveStore, AHandEditedValueThatDoesNotMatchItsTagGivesTheDefault) {
    // 5000000000 is a valid JSON number but exceeds 2147483647, the largest 32-bit int, so it has
    // to be refused rather than cut down. The last two break the entry's shape instead of its
    // value.
    const std::vector<std::pair<const char*, const char*>> entries = {
        {"text under an int tag", R"({"type":"int","value":"abc"})"},
        {"int too large", R"({"type":"int","value":5000000000})"},
        {"no tag", R"({"value":3})"},
        {"not an entry", R"(3)"},
    };
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name);
        auto backend = std::make_shared<MemorySaveBackend>();
        // The entry is spliced into a valid document; the last case becomes
        // {"version":1,"entries":{"k":3}}. The file as a whole therefore stays usable and one key
        // is bad.
        backend->SetBlob("slot", std::string(R"({"version":1,"entries":{"k":)") + entry + "}}");
        SaveStore store(backend, "slot");
        LogCapture log;
        EXPECT_EQ(store.Load("k", 8), 8);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "key 'k'"));
        // Saving replaces the damaged entry, tag included, so the key works again without other
        // repair.
        store.Save("k", 9);
        EXPECT_EQ(store.Load("k", 8), 9);
    }
}

TEST(SaveStore, ARecordThatCannotBeReadBackGivesTheDefault) {
    auto backend = std::make_shared<MemorySaveBackend>();
    // The tag names the record being loaded, but the value has no label, so the failure comes from
    // at() inside the codec. Load must contain that exception and answer with the default.
    backend->SetBlob("slot",
                     R"({"version":1,"entries":{"k":{"type":"saves_test::SealedRecord","value":{}}}})");
    SaveStore store(backend, "slot");
    LogCapture log;
    EXPECT_EQ(store.Load("k", SealedRecord("fallback")).label(), "fallback");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key 'k'"));
}

TEST(SaveStore, TheAliasHookChoosesRecordTagsAndResolvesOlderOnes) {
    auto backend = std::make_shared<MemorySaveBackend>();
    // The stores receive a plain pointer to the hook, so it has to outlive their use of it.
    // Declared before them, it is destroyed after them.
    TestAliasHook hook;
    SaveStore store(backend, "slot");
    store.SetTypeAliasHook(&hook);
    store.Save("upgrade", AliasedRecord{4});
    store.Save("upgrades", std::vector<AliasedRecord>{{2}, {3}});
    store.Save("place", PlaceRecord{true, 2});
    store.FlushPending();

    const auto file = nlohmann::json::parse(*backend->Blob("slot"));
    EXPECT_EQ(file["entries"]["upgrade"]["type"], "[T]Short");
    // The hook is asked about the element type, and its answer is wrapped in the list tag.
    EXPECT_EQ(file["entries"]["upgrades"]["type"], "list<[T]Short>");
    EXPECT_EQ(file["entries"]["place"]["type"], "saves_test::PlaceRecord");

    SaveStore reopened(backend, "slot");
    reopened.SetTypeAliasHook(&hook);
    EXPECT_EQ(reopened.Load("upgrade", AliasedRecord{}), AliasedRecord{4});
    EXPECT_EQ(reopened.Load("upgrades", std::vector<AliasedRecord>{}),
              (std::vector<AliasedRecord>{{2}, {3}}));
    EXPECT_EQ(reopened.Load("place", PlaceRecord{}), (PlaceRecord{true, 2}));

    // Plants a document from before the alias. TypeFor maps its tag to AliasedRecord, so the level
    // 6 is read instead of the default 1.
    backend->SetBlob("old",
                     R"({"version":1,"entries":{"u":{"type":"OldAliasedRecord","value":{"level":6}}}})");
    SaveStore older(backend, "old");
    older.SetTypeAliasHook(&hook);
    EXPECT_EQ(older.Load("u", AliasedRecord{}), AliasedRecord{6});

    // Without a hook nothing can resolve [T]Short, so the load gives the default and the error
    // names the unknown tag.
    SaveStore withoutHook(backend, "slot");
    LogCapture log;
    EXPECT_EQ(withoutHook.Load("upgrade", AliasedRecord{}), AliasedRecord{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[T]Short"));
}

TEST(SaveStore, AFailedWriteKeepsTheValueInMemoryAndTheNextWriteCatchesUp) {
    auto backend = std::make_shared<MemorySaveBackend>();
    SaveStore store(backend, "slot");
    store.Save("a", 1);
    store.FlushPending();
    backend->SetFailWrites(true);
    LogCapture log;
    // The failure is not known yet, so this Save still reports success. FlushPending brings it to
    // light, and from then on Save returns false while still keeping the value.
    EXPECT_TRUE(store.Save("b", 2));
    EXPECT_FALSE(store.FlushPending());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'slot' could not be written"));
    EXPECT_FALSE(store.Save("b", 2)) << "the store says the medium refuses writes";
    EXPECT_EQ(store.Load("b", 0), 2);
    // A separate store sees what the medium really holds: a was written before the failure, b was
    // not.
    EXPECT_EQ(SaveStore(backend, "slot").Load("b", 0), 0);

    backend->SetFailWrites(false);
    // Saving c alone is enough to trigger the write that also carries b, which is not saved again
    // after the failure.
    store.Save("c", 3);
    EXPECT_TRUE(store.FlushPending());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "'slot' is written again"));
    SaveStore reopened(backend, "slot");
    EXPECT_EQ(reopened.Load("b", 0), 2);
    EXPECT_EQ(reopened.Load("c", 0), 3);
}

TEST(SaveStore, RestoreBackupBringsBackTheBackedUpValues) {
    SaveTestFolder folder;
    const std::string file = folder.File("save.json");
    SaveStore store(file);
    store.Save("Level", 4);
    EXPECT_FALSE(store.HasBackup());
    // Nothing was flushed since Level was saved, so the backup has to include values still
    // pending.
    EXPECT_TRUE(store.CreateBackup());
    EXPECT_TRUE(store.HasBackup());
    store.Save("Level", 9);
    store.Save("Extra", true);

    // Restoring replaces the whole set of values and does not merge: Level goes from 9 back to 4,
    // and Extra, saved after the backup, disappears.
    EXPECT_TRUE(store.RestoreBackup());
    EXPECT_EQ(store.Load("Level", 0), 4);
    EXPECT_FALSE(store.HasKey("Extra"));
    // There is no flush in between, so the restored values must be in the file once RestoreBackup
    // has returned.
    SaveStore reopened(file);
    EXPECT_EQ(reopened.Load("Level", 0), 4);
    EXPECT_FALSE(reopened.HasKey("Extra"));
}

TEST(SaveStore, RestoreWithoutAUsableBackupKeepsTheCurrentValues) {
    SaveTestFolder folder;
    SaveStore store(folder.File("save.json"));
    store.Save("Level", 4);
    LogCapture log;
    EXPECT_FALSE(store.RestoreBackup());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not exist"));

    // The text breaks off inside the word entries, so this backup exists but cannot be parsed,
    // unlike the missing one above. Either way the current values must stay as they are.
    SaveTestFolder::Write(store.backupName(), "{\"version\":1,\"entr");
    EXPECT_FALSE(store.RestoreBackup());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be used"));
    EXPECT_EQ(store.Load("Level", 0), 4);
    store.FlushPending();
    EXPECT_EQ(SaveStore(folder.File("save.json")).Load("Level", 0), 4);
}

}  // namespace
