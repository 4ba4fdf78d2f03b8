/*
 * Covers properties that cache one saved value: they load it from the store on first use, and each
 * write changes the cache, saves and announces. Record properties go further, as a setter on the
 * record inside reports back to its owner, which then saves and announces. Tests check persistence
 * by flushing the store and opening another over the same backend. The remaining cases fix what
 * happens with defaults, unusable stored data, saving switched off and setters that change
 * nothing.
 */
#include "framework/saves/SaveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "framework/saves/BonusLevelsSaveData.h"
#include "framework/saves/BoostersSaveData.h"
#include "framework/saves/GameComplexityTunerBiasSaveProperty.h"
#include "framework/saves/HapticEnabledSaveProperty.h"
#include "framework/saves/LastRunAppVersionSaveProperty.h"
#include "framework/saves/LevelNumSaveProperty.h"
#include "framework/saves/LevelPrevPlayedIndexSaveProperty.h"
#include "framework/saves/LevelPrevPlayedIndexWinSaveProperty.h"
#include "framework/saves/MusicEnabledSaveProperty.h"
#include "framework/saves/SoftCurrencyAmountSaveProperty.h"
#include "framework/saves/SoundsEnabledSaveProperty.h"
#include "framework/saves/TheSaveProperty.h"

namespace {

using namespace OrvexCore::Game::SaveProperties;
using engine::LogCapture;
using engine::LogLevel;
using engine::SaveStore;

class SavePropertyTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();
    SaveStore store{backend, "save"};

    // A fresh store over the same device, as at the next launch.
    SaveStore Relaunch() {
        // The new store sees only what the backend holds, so writes still pending in this one have
        // to be flushed first.
        store.FlushPending();
        return SaveStore(backend, "save");
    }
};

TEST_F(SavePropertyTest, ReadsOnFirstUseAndSavesAndAnnouncesEveryWrite) {
    LevelNumSaveProperty level(store);
    // The value goes in through a separate store after the property was made. Finding 6 requires
    // that neither the property nor the fixture's store has read the backend before.
    SaveStore(backend, "save").Save("Level", 6);
    EXPECT_FALSE(level.isLoaded());
    EXPECT_EQ(level.value(), 6) << "the value is read at the first use, not when the property is made";

    std::vector<int> announced;
    level.onChange().On([&](const int& value) { announced.push_back(value); });
    level.SetValue(3);
    // The earlier load took place without a listener, so this checks only that one write gives
    // exactly one announcement, carrying the new value.
    EXPECT_EQ(announced, std::vector<int>{3});
    EXPECT_EQ(Relaunch().Load("Level", 0), 3);
}

TEST_F(SavePropertyTest, AFreshInstallReadsTheDefaults) {
    // Each line uses a new temporary property, so every default is looked up through the store and
    // not taken from an earlier cache.
    EXPECT_EQ(LevelNumSaveProperty(store).value(), 0);
    EXPECT_EQ(LevelPrevPlayedIndexSaveProperty(store).value(), -1);
    EXPECT_TRUE(LevelPrevPlayedIndexWinSaveProperty(store).value());
    EXPECT_EQ(GameComplexityTunerBiasSaveProperty(store).value(), 1.0f);
    EXPECT_TRUE(MusicEnabledSaveProperty(store).value());
    EXPECT_TRUE(SoundsEnabledSaveProperty(store).value());
    EXPECT_TRUE(HapticEnabledSaveProperty(store).value());
    OrvexCore::Game::Configs::IntPlatformDecoupledConfig startAmount(250);
    // The start amount comes from a config object handed to the property, not from a constant of
    // its own.
    EXPECT_EQ(SoftCurrencyAmountSaveProperty(store, startAmount).value(), 250);
    // Defaulting to the running version keeps a fresh install from looking like an update.
    EXPECT_EQ(LastRunAppVersionSaveProperty(store).value(), OrvexCore::Game::Misc::AppVersion::version());
    EXPECT_TRUE(store.Keys().empty()) << "reading defaults writes nothing";

    // These strings are how saved values are found again. Changing one would orphan the data
    // stored under the old key, and they can't be derived from the class names:
    // BonusLevelsSaveData uses "BonusLevels".
    const std::vector<std::string> keys = {LevelNumSaveProperty(store).key(),
                                           LevelPrevPlayedIndexSaveProperty(store).key(),
                                           LevelPrevPlayedIndexWinSaveProperty(store).key(),
                                           GameComplexityTunerBiasSaveProperty(store).key(),
                                           MusicEnabledSaveProperty(store).key(),
                                           SoundsEnabledSaveProperty(store).key(),
                                           HapticEnabledSaveProperty(store).key(),
                                           SoftCurrencyAmountSaveProperty(store, startAmount).key(),
                                           LastRunAppVersionSaveProperty(store).key(),
                                           BoostersSaveData(store).key(),
                                           BonusLevelsSaveData(store).key()};
    EXPECT_EQ(keys, (std::vector<std::string>{"Level", "LevelPrevPlayed", "LevelPrevPlayedWin",
                                              "GameComplexityTunerBias", "Music", "Sounds", "Haptic",
                                              "SoftCurrencyAmount", "LastRunAppVersion", "BoostersSaveData",
                                              "BonusLevels"}));
}

TEST_F(SavePropertyTest, WithSavingOffAWriteChangesAndAnnouncesButStoresNothing) {
    store.Save("Music", true);
    MusicEnabledSaveProperty music(store);
    music.allowToSave = false;
    int announcements = 0;
    music.onChange().On([&](const bool&) { ++announcements; });
    music.SetValue(false);
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(music.value()) << "the written value stays the current one";
    // The stored true survived the write of false. The fallback here is false, so a missing entry
    // can't pass for it.
    EXPECT_TRUE(Relaunch().Load("Music", false));
}

TEST_F(SavePropertyTest, AnUnusableStoredValueIsLoggedAndDoesNotReplaceALoadedOne) {
    // Puts a string under a key that the property reads as an int.
    store.Save("Level", std::string("seven"));
    LevelNumSaveProperty level(store);
    LogCapture log;
    EXPECT_EQ(level.value(), 0) << "the first load falls back to the default";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key 'Level'"));

    store.Save("Level", 4);
    // The value is already cached, so a change in the store is seen only after an explicit Load.
    level.Load();
    EXPECT_EQ(level.value(), 4);
    // A stored bool is not taken as the number 1; the types have to match.
    store.Save("Level", true);
    level.Load();
    EXPECT_EQ(level.value(), 4) << "a failed reload keeps the value it had";
}

TEST_F(SavePropertyTest, ARecordSavesItsOwnerFromItsSetters) {
    BoostersSaveData boosters(store);
    int announcements = 0;
    boosters.onChange().On([&](const BoostersInternalSaveData& data) {
        ++announcements;
        // The announcement comes after the change, so a listener already sees the new amount.
        EXPECT_EQ(data.GetAmount("magnet"), 2);
    });
    // Asking about an unknown booster gives 0 and neither creates an entry nor announces, as the
    // count of 1 below confirms.
    EXPECT_FALSE(boosters.value().Has("magnet"));
    EXPECT_EQ(boosters.value().GetAmount("magnet"), 0);
    // Nothing is called on the owner itself; the record's setter alone has to reach it for the
    // save and the announcement.
    boosters.value().SetAmount("magnet", 2);
    EXPECT_EQ(announcements, 1);

    SaveStore relaunched = Relaunch();
    BoostersSaveData reloaded(relaunched);
    EXPECT_TRUE(reloaded.value().Has("magnet"));
    EXPECT_EQ(reloaded.value().GetAmount("magnet"), 2);
    // A record read from storage must be tied to its new owner as well. If loading lost that link,
    // this 5 would change only the copy in memory.
    reloaded.value().SetAmount("magnet", 5);
    // Relaunch flushes the fixture's store, not this one, so the new amount needs its own flush to
    // reach the backend.
    relaunched.FlushPending();
    SaveStore third = Relaunch();
    EXPECT_EQ(BoostersSaveData(third).value().GetAmount("magnet"), 5);
}

TEST_F(SavePropertyTest, ASetterThatAddsNothingNeitherSavesNorAnnounces) {
    BonusLevelsSaveData bonus(store);
    int announcements = 0;
    bonus.onChange().On([&](const BonusLevelsInternalSaveData&) { ++announcements; });
    bonus.value().SetPassed(4);
    store.FlushPending();
    // Counted after a flush, so that the write for the first SetPassed is not mistaken for one by
    // the repeated call.
    const int writes = backend->writeCount();
    bonus.value().SetPassed(4);
    store.FlushPending();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(backend->writeCount(), writes);
    EXPECT_TRUE(bonus.value().IsPassed(4));
    // Passed and prompted are separate marks; setting one leaves the other alone.
    EXPECT_FALSE(bonus.value().IsPrompted(4));

    SaveStore relaunched = Relaunch();
    BonusLevelsSaveData reloaded(relaunched);
    EXPECT_TRUE(reloaded.value().IsPassed(4));
}

TEST_F(SavePropertyTest, ChangesToTheCurrentRecordDoNotLeakIntoTheDefault) {
    BoostersSaveData boosters(store);
    boosters.value().SetAmount("shield", 3);
    store.DeleteAll();
    // With the entry deleted, Load goes back to the default. If the default shared its data with
    // the current record, the three shields would reappear here.
    boosters.Load();
    EXPECT_FALSE(boosters.value().Has("shield"));
    EXPECT_FALSE(boosters.defaultValue().Has("shield"));
}

TEST_F(SavePropertyTest, AValueWrittenBeforeTheFirstReadIsKept) {
    TheSaveProperty<std::string> name(store, "PlayerName", "guest");
    // Written before anything was read, so the later read must not run the first load and replace
    // "Ada" with the stored or default value.
    name.SetValue("Ada");
    EXPECT_EQ(name.value(), "Ada");
    EXPECT_EQ(Relaunch().Load("PlayerName", std::string()), "Ada");
}

}  // namespace
