/*
 * Follows remote values from a JSON file through the local service and the fetcher to typed
 * values, and through the getter and the key adapter to callers that use game keys. Tests rewrite
 * the file and fetch again, since a typed value changes only when a fetch completes. Failures are
 * part of the contract: an unusable file still completes the fetch, with defaults, and a key that
 * is absent or of the wrong type falls back on its own. The adapter is also tested alone against a
 * provider that records which keys it was asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/save/SaveTestFolder.h"
#include "framework/remote/LocalRemoteConfigService.h"
#include "framework/remote/RemoteConfigServiceFetcher.h"
#include "framework/remote/RemoteConfigServiceGetter.h"
#include "framework/remote/RemoteConfigsAdaptController.h"
#include "framework/remote/Values/Primitives/IntValueRC.h"
#include "framework/remote/Values/Primitives/StringValueRC.h"
#include "framework/remote/Values/ShowAdsRC.h"

namespace {

using namespace OrvexCore::Game;
using engine::LogCapture;
using engine::LogLevel;
using RemoteConfig::Api::RemoteConfigOrigin;

// The local stand-in of the hosted service over a file of the test's own.
class RemoteConfigTest : public ::testing::Test {
protected:
    SaveTestFolder folder;
    // The order of these members matters: the file path needs the folder, the service needs the
    // path and the fetcher needs the service.
    std::string file = folder.File("remote.json");
    RemoteConfig::LocalRemoteConfigService service{file};
    RemoteConfig::RemoteConfigServiceFetcher fetcher{service};

    // The fetcher is constructed but nothing is fetched yet, so each test can publish its file and
    // choose the moment of the first fetch.
    void SetUp() override { fetcher.Construct(); }
    void Publish(const std::string& values) { SaveTestFolder::Write(file, values); }
};

TEST_F(RemoteConfigTest, ShowAdsFollowsEachCompletedFetch) {
    RemoteConfig::Values::ShowAdsRC showAds(fetcher);
    showAds.Construct();
    int updates = 0;
    showAds.onUpdated().On([&] { ++updates; });
    std::vector<RemoteConfigOrigin> origins;
    fetcher.onFetchCompleted().On([&](const RemoteConfigOrigin& origin) { origins.push_back(origin); });

    Publish(R"({"showAds": true})");
    EXPECT_FALSE(showAds.value()) << "nothing is known before the first fetch completes";
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Default);
    // Initialize performs the first fetch; the later ones in this test are asked for through the
    // value itself.
    fetcher.Initialize();
    EXPECT_TRUE(showAds.value());
    EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Remote);
    EXPECT_EQ(updates, 1);

    Publish(R"({"showAds": false})");
    showAds.Fetch();
    EXPECT_FALSE(showAds.value());
    EXPECT_EQ(updates, 2);
    showAds.Fetch();
    EXPECT_EQ(updates, 3) << "every completion announces, changed or not";
    EXPECT_EQ(origins,
              (std::vector<RemoteConfigOrigin>{RemoteConfigOrigin::Remote, RemoteConfigOrigin::Remote,
                                               RemoteConfigOrigin::Remote}));
}

TEST_F(RemoteConfigTest, AMissingOrMalformedFileCompletesWithDefaults) {
    RemoteConfig::Values::ShowAdsRC showAds(fetcher);
    showAds.Construct();
    // The cases fail at different stages: the first breaks off inside a literal and does not
    // parse, the second parses but has an array at the top, and the third has no file at all,
    // marked by a null text.
    const std::pair<const char*, const char*> cases[] = {
        {"malformed", R"({"showAds": tr)"}, {"not an object", "[true]"}, {"missing", nullptr}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // Each case begins with a successful fetch of true. Without it, the false checked below
        // could be left over from the start or from the previous case instead of showing a reset.
        Publish(R"({"showAds": true})");
        fetcher.Fetch();
        ASSERT_TRUE(showAds.value());

        // Removing the file is the whole set-up of the missing case; the other two write a new one
        // straight after.
        std::filesystem::remove(file);
        if (text) Publish(text);
        LogCapture log;
        fetcher.Fetch();
        EXPECT_FALSE(showAds.value());
        EXPECT_EQ(showAds.origin(), RemoteConfigOrigin::Default);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote config file '" + file + "'"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "the fetch completes with default values"));
    }
}

class StartLevel : public RemoteConfig::Values::Primitives::IntValueRC {
public:
    using IntValueRC::IntValueRC;
    std::string remoteKey() const override { return "startLevel"; }
    // The default differs from the 0 an int holds before any fetch, so a test can tell "not
    // fetched yet" from "fetched, but absent or mistyped".
    int defaultValue() const override { return 1; }
};

class Greeting : public RemoteConfig::Values::Primitives::StringValueRC {
public:
    using StringValueRC::StringValueRC;
    std::string remoteKey() const override { return "greeting"; }
};

TEST_F(RemoteConfigTest, TypedValuesTakeTheirDefaultForAbsentOrMistypedKeys) {
    StartLevel level(fetcher);
    Greeting greeting(fetcher);
    level.Construct();
    greeting.Construct();
    EXPECT_EQ(level.value(), 0) << "the type's empty value until a fetch completes";

    // One file holds a usable string, a string where an int is expected, and a number above the
    // int limit of 2147483647 that still fits in 64 bits.
    Publish(R"({"greeting": "Welcome", "startLevel": "three", "big": 5000000000})");
    LogCapture log;
    fetcher.Fetch();
    EXPECT_EQ(greeting.value(), "Welcome");
    // The bad startLevel costs only that key its value: it takes its default of 1 while greeting,
    // from the same file, is read normally.
    EXPECT_EQ(level.value(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote config value 'startLevel'"));
    EXPECT_EQ(fetcher.GetLong("big", 0), 5000000000LL);
    // An out-of-range number counts as unreadable and gives the caller's default. Cutting it to 32
    // bits would give 705032704 instead.
    EXPECT_EQ(fetcher.GetInt("big", -1), -1);
    EXPECT_EQ(fetcher.GetFloat("absent", 0.5f), 0.5f);
    EXPECT_EQ(fetcher.GetString("absent", "none"), "none");
}

// Records the keys it is asked for.
class RecordingProvider : public API::IRemoteConfigGetter {
public:
    using API::IRemoteConfigGetter::GetConfigValue;
    // The comma operator records the key and then returns the default.
    bool GetConfigValue(const std::string& key, bool d) override { return Ask(key), d; }
    int GetConfigValue(const std::string& key, int d) override {
        // Only "svc_lives" has a value of its own. A result of 4 therefore proves that the adapter
        // translated the key, as any other key echoes the default.
        return Ask(key), key == "svc_lives" ? 4 : d;
    }
    float GetConfigValue(const std::string& key, float d) override { return Ask(key), d; }
    std::string GetConfigValue(const std::string& key, const std::string& d) override { return Ask(key), d; }
    std::vector<std::string> asked;

private:
    void Ask(const std::string& key) { asked.push_back(key); }
};

TEST(RemoteConfigsAdaptController, AsksTheProviderUnderTheServiceKeyOnly) {
    Settings::GameCoreSettings::RemoteConfigs settings;
    settings.configs.push_back({.gameKey = "lives", .serviceKey = "svc_lives"});
    // A duplicate game key. The first pair wins, so this service key must not show up among the
    // keys asked.
    settings.configs.push_back({.gameKey = "lives", .serviceKey = "svc_lives_second_pair"});
    settings.configs.push_back({.gameKey = "title", .serviceKey = "svc_title"});
    RecordingProvider provider;
    RemoteConfig::RemoteConfigsAdaptController adapter(provider, settings);

    LogCapture log;
    EXPECT_EQ(adapter.GetConfigValue("lives", 1), 4);
    EXPECT_EQ(adapter.GetConfigValue<int>("lives", 1), 4);
    // A string literal converts to bool by a standard conversion, which C++ prefers over building
    // a std::string. This call checks that a literal default is nevertheless read as text.
    EXPECT_EQ(adapter.GetConfigValue("title", "Hotel"), "Hotel");
    EXPECT_TRUE(adapter.GetConfigValue<bool>("title", true));
    adapter.GetConfigValue("title", 2.0f);
    // Two reads of lives and three of title, as string, bool and float, make five requests, each
    // under the service key.
    EXPECT_EQ(provider.asked,
              (std::vector<std::string>{"svc_lives", "svc_lives", "svc_title", "svc_title", "svc_title"}));
    EXPECT_TRUE(log.Entries().empty());

    // Without a pair the adapter logs an error and still asks the provider, using the game key
    // itself. The provider echoes the default, hence 6.
    EXPECT_EQ(adapter.GetConfigValue("unpaired", 6), 6);
    EXPECT_EQ(provider.asked.back(), "unpaired");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Hasn't found key pair with gameKey unpaired."));
    EXPECT_EQ(adapter.GetConfigByGameKey("lives")->serviceKey, "svc_lives");
    // An unknown game key gives a null pointer, so callers have to check before they dereference.
    EXPECT_EQ(adapter.GetConfigByGameKey("unpaired"), nullptr);

    try {
        adapter.GetConfigValue<double>("lives", 1.0);
        // Reached only if nothing was thrown; without it the test would pass silently in that
        // case.
        FAIL() << "a double cannot be read";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Type double is not supported");
    }
}

TEST_F(RemoteConfigTest, TheServiceGetterReadsTheFetchedValuesForTheAdapter) {
    Publish(R"({"svc_lives": 8, "svc_title": "Grand", "svc_on": true, "svc_speed": 1.25})");
    // The getter is given the service, not the fetcher, so the values must have been fetched into
    // the service before the adapter reads them.
    fetcher.Fetch();
    RemoteConfig::RemoteConfigServiceGetter getter(service);
    Settings::GameCoreSettings::RemoteConfigs settings;
    settings.configs = {{.gameKey = "lives", .serviceKey = "svc_lives"},
                        {.gameKey = "title", .serviceKey = "svc_title"},
                        {.gameKey = "on", .serviceKey = "svc_on"},
                        {.gameKey = "speed", .serviceKey = "svc_speed"}};
    RemoteConfig::RemoteConfigsAdaptController adapter(getter, settings);
    EXPECT_EQ(adapter.GetConfigValue("lives", 1), 8);
    EXPECT_EQ(adapter.GetConfigValue("title", "Hotel"), "Grand");
    EXPECT_TRUE(adapter.GetConfigValue("on", false));
    // 1.25 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(adapter.GetConfigValue("speed", 1.0f), 1.25f);
}

TEST(LocalRemoteConfigService, RelativeFilesAreTakenFromTheAssetsFolder) {
    EXPECT_EQ(RemoteConfig::LocalRemoteConfigService::Resolve("/game/assets", "Settings/Remote.json"),
              std::filesystem::path("/game/assets/Settings/Remote.json"));
    // An absolute path is taken as it is and the assets folder is dropped, which is also how
    // std::filesystem joins paths.
    EXPECT_EQ(RemoteConfig::LocalRemoteConfigService::Resolve("/game/assets", "/etc/remote.json"),
              std::filesystem::path("/etc/remote.json"));
}

}  // namespace
