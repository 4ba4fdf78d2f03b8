/*
 * Checks how the settings object is filled from its JSON asset. The first Get() reads the asset,
 * keeps the resulting object and returns that same object later, so a test must write its asset
 * before it asks for the settings. Absent or unreadable fields leave the built-in defaults in
 * place, and unreadable ones are also logged with their full path. Some tests use a temporary
 * folder, others the assets in the source tree, and the last one goes through the shared
 * resources, whose root it must put back.
 */
#include "framework/settings/GameCoreSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/events/Log.h"
#include "engine/save/SaveTestFolder.h"
#include "framework/settings/SettingsResources.h"

namespace {

using namespace OrvexCore::Game::Settings;
using engine::LogCapture;
using engine::LogLevel;
using OrvexCore::Game::Configs::ScopedRuntimePlatform;
using OrvexCore::Game::Configs::TargetPlatform;

// A settings folder of the test's own, with one asset written into it.
class SettingsAssetTest : public ::testing::Test {
protected:
    SaveTestFolder folder;
    // Declared after the folder because its root is built from the folder's path, and members are
    // initialised in the order of their declaration.
    SettingsResources resources{folder.File("assets")};

    // Creates the folders first, since writing a file does not need to create its parents. A later
    // call replaces the text on disk but not settings that were already loaded.
    void WriteAsset(const std::string& text) {
        std::filesystem::create_directories(folder.File("assets/Settings"));
        SaveTestFolder::Write(folder.File("assets/Settings/GameCoreSettings.json"), text);
    }
};

TEST(GameCoreSettingsAsset, TheShippedAssetLoadsCleanly) {
    SettingsResources resources(HOTEL_SOURCE_DIR "/assets");
    // Capturing starts before Get(), because the asset is read there and complaints would be
    // logged at that moment.
    LogCapture log;
    GameCoreSettings& settings = resources.Get<GameCoreSettings>();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(settings.remoteConfigs.enable);
    ASSERT_FALSE(settings.remoteConfigs.configs.empty());
    EXPECT_EQ(settings.remoteConfigs.configs[0].gameKey, "showAds");
    EXPECT_EQ(settings.levels.levelsLoop.value(), LoopType::RandomAfterFirst);
    EXPECT_EQ(settings.gameComplexityTuner.rankToBias.back().rank, UserRank::Hacker);
    {
        // The override sits in its own block so that it ends before the WebGL one begins; the same
        // settings object gives different answers under the two.
        ScopedRuntimePlatform android(TargetPlatform::Android);
        EXPECT_TRUE(settings.ads.enableBanner.value());
        EXPECT_TRUE(settings.ads.enabled());
    }
    ScopedRuntimePlatform web(TargetPlatform::WebGL);
    EXPECT_FALSE(settings.ads.enabled());
    // Equal addresses show that the second call returned the stored object and did not build
    // another.
    EXPECT_EQ(&resources.Get<GameCoreSettings>(), &settings) << "an asset is read once";
}

TEST_F(SettingsAssetTest, AbsentFieldsKeepTheBuiltInDefaults) {
    // Covers three cases at once: a section with one field, a section that is present but empty,
    // and sections left out altogether. The bare true also shows that a platform-dependent field
    // may be written as a plain value instead of an object.
    WriteAsset(R"({"ads": {"enableBanner": true}, "revive": {}})");
    LogCapture log;
    const GameCoreSettings& s = resources.Get<GameCoreSettings>();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(s.ads.enableBanner.value());
    EXPECT_EQ(s.ads.addSoftCurrencyRV.value(), 500);
    EXPECT_EQ(s.ads.delayForNoThanksButtonAppear.value(), 3.0f);
    EXPECT_EQ(s.ads.interstitialInterval.value(), 25);
    EXPECT_EQ(s.ads.interstitialLevelEndAppearance.value(), InterstitialLevelEndAppearance::AtLevelSwitch);
    EXPECT_FLOAT_EQ(s.eventCatcher.radius, 0.2f);
    EXPECT_TRUE(s.eventCatcher.IsRay());
    EXPECT_FLOAT_EQ(s.uiWindows.winWindowShowDelay, 0.1f);
    EXPECT_FLOAT_EQ(s.uiWindows.failWindowShowDelay, 0.1f);
    EXPECT_FLOAT_EQ(s.overlayScreens.interstitialOverlayScreenRestoreDuration, 1.5f);
    EXPECT_TRUE(s.levels.useTotalLevelNumWithSeasons.value());
    EXPECT_EQ(s.levels.resetProgressToLevel.value(), -1);
    EXPECT_EQ(s.internetConnectionCheck.interval.value(), 10);
    EXPECT_EQ(s.themes.levelThemesStep.value(), 3);
    EXPECT_FLOAT_EQ(s.gameComplexityTuner.levelFailReduction.value(), 0.25f);
    EXPECT_FLOAT_EQ(s.revive.countdownSec.value(), 5.0f);
    EXPECT_EQ(s.revive.startFromLevel.value(), 2);
    EXPECT_EQ(s.bonusLevels.startFrom.value(), 10);
    EXPECT_EQ(s.bonusLevels.interval.value(), 10);
    EXPECT_FALSE(s.remoteConfigs.enable);
    EXPECT_FALSE(s.softCurrency.enableSoftCurrency.value());
}

TEST_F(SettingsAssetTest, OlderFieldNamesStillLoad) {
    // The section is called "levelsSettings" here but fills levels. The second field uses the
    // object form, with a default, an iOS value and the decoupling switch.
    WriteAsset(R"({"levelsSettings": {"enableSkip": true,
                   "resetProgressToLevel": {"_defaultValue": 4, "_iosValue": 6, "_decoupled": true}}})");
    const GameCoreSettings& s = resources.Get<GameCoreSettings>();
    EXPECT_TRUE(s.levels.enableSkip.value());
    // Fixes the platform so that value() does not depend on where the test runs. Desktop has no
    // value in the asset, so the default 4 applies, while iOS gives 6.
    ScopedRuntimePlatform desktop(TargetPlatform::Desktop);
    EXPECT_EQ(s.levels.resetProgressToLevel.value(), 4);
    EXPECT_EQ(s.levels.resetProgressToLevel.ValueOn(TargetPlatform::iOS), 6);
}

TEST_F(SettingsAssetTest, AFieldOfTheWrongKindIsLoggedAndKeepsItsDefault) {
    // Holds five faults of different kinds, at different depths, next to readable values, to show
    // that one bad field does not stop the reading of its neighbours.
    WriteAsset(R"({"ads": {"interstitialInterval": "often", "enableBanner": {"_decoupled": "yes"},
                           "addSoftCurrencyRV": 800},
                   "softCurrency": {"variantsMaxCapacity": [1, "x", 3], "scatter": {"force": [1, 2]}},
                   "remoteConfigs": {"configs": [{"gameKey": 5, "serviceKey": "svc"}]}})");
    LogCapture log;
    const GameCoreSettings& s = resources.Get<GameCoreSettings>();
    EXPECT_EQ(s.ads.interstitialInterval.value(), 25);
    EXPECT_EQ(s.ads.addSoftCurrencyRV.value(), 800) << "the fields beside a bad one are read";
    EXPECT_FALSE(s.ads.enableBanner.decoupled());
    // The unreadable element becomes 0 and is not dropped, so the elements after it keep their
    // positions: [1, "x", 3] loads as {1, 0, 3}.
    EXPECT_EQ(s.softCurrency.variantsMaxCapacity, (std::vector<int>{1, 0, 3}));
    // The entry is kept although its gameKey is unreadable, and its serviceKey is still filled in.
    ASSERT_EQ(s.remoteConfigs.configs.size(), 1u);
    EXPECT_EQ(s.remoteConfigs.configs[0].serviceKey, "svc");
    const std::string asset = "Settings asset 'Settings/GameCoreSettings': field ";
    EXPECT_TRUE(log.Contains(LogLevel::Error, asset + "'ads.interstitialInterval' is not a whole number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, asset + "'ads.enableBanner._decoupled' is not true or false"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, asset + "'softCurrency.variantsMaxCapacity[1]'"));
    // The field wants three numbers and the asset gives two; the wrong length is reported for the
    // field as a whole.
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, asset + "'softCurrency.scatter.force' is not a list of 3 numbers"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, asset + "'remoteConfigs.configs[0].gameKey' is not a string"));
    // An exact count, so that a readable field which logged an error, or a fault reported twice,
    // would fail the test.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST_F(SettingsAssetTest, AMissingOrMalformedAssetIsLoggedOnceAndTheDefaultsAreUsed) {
    const std::pair<const char*, const char*> cases[] = {
        {"missing", nullptr}, {"truncated", R"({"ads": {"enableBanner": tr)"}, {"not an object", "[1]"}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Removes the file of the previous case; without this the later cases could read an asset
        // that is not theirs.
        std::filesystem::remove_all(folder.File("assets"));
        if (text) WriteAsset(text);
        // Drops the settings kept from the previous case, so that the next Get() reads the disk
        // again.
        resources.Clear();
        LogCapture log;
        const GameCoreSettings& s = resources.Get<GameCoreSettings>();
        // The second call must add no log entry: a failed load is remembered just like a
        // successful one, which keeps the count below at 1.
        resources.Get<GameCoreSettings>();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings asset 'Settings/GameCoreSettings'"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the built-in defaults are used"));
        EXPECT_EQ(s.ads.interstitialInterval.value(), 25);
    }
}

TEST(GameCoreSettingsAsset, EveryShippedSettingsAssetIsAJsonObject) {
    SettingsResources resources(HOTEL_SOURCE_DIR "/assets");
    int assets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resources.root() / "Settings")) {
        // Other files may lie in the folder; they are neither parsed nor counted.
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        LogCapture log;
        // ReadAsset() takes the name without its extension, hence the stem.
        EXPECT_TRUE(resources.ReadAsset(entry.path().stem().string()).has_value());
        EXPECT_TRUE(log.Entries().empty());
        ++assets;
    }
    // Without this check the test would pass on a folder that holds no JSON files, as the loop
    // would test nothing.
    EXPECT_GE(assets, 1);
}

TEST(SettingsDef, ReadsTheSharedResourcesByClassName) {
    SettingsResources& shared = SettingsResources::Shared();
    // The shared resources outlive this test, so their root is remembered here and restored at the
    // end for the tests that follow.
    const std::filesystem::path previous = shared.root();
    shared.SetRoot(HOTEL_SOURCE_DIR "/assets");
    // The class name comes without its namespaces, and it doubles as the name of the asset file.
    EXPECT_EQ(SettingsResources::ClassNameOf(typeid(GameCoreSettings)), "GameCoreSettings");
    EXPECT_EQ(shared.PathOf("GameCoreSettings"),
              std::filesystem::path(HOTEL_SOURCE_DIR "/assets") / "Settings" / "GameCoreSettings.json");
    GameCoreSettings& settings = GameCoreSettings::def();
    // def() reached through the derived class and through the base template must give one and the
    // same object.
    EXPECT_EQ(&settings, &Settings<GameCoreSettings>::def());
    EXPECT_TRUE(settings.remoteConfigs.enable);
    shared.SetRoot(previous);
}

}  // namespace
