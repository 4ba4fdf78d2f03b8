/*
 * Checks where a config property takes its value from: the saved data, its own default, or the
 * remote config adapter. A test subclass supplies the source, key and default, and it resolves the
 * value while it is being constructed. The tests therefore read value() straight after
 * construction, and a log capture must already exist by then to see a warning raised on the way.
 * An in-memory backend holds the saves, and a map of integers plays the remote service.
 */
#include "framework/settings/ConfigProperty.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"

namespace {

using namespace OrvexCore::Game;
using Configs::ConfigProperties::ConfigProperty;
using engine::LogCapture;
using engine::LogLevel;
using Source = ConfigProperty<>::Source;

// A property whose source, key and default a test chooses.
template <class T>
class TestConfigProperty : public ConfigProperty<T> {
public:
    TestConfigProperty(SaveProperties::ConfigPropertiesSaveData& saveData,
                       RemoteConfig::RemoteConfigsAdaptController* adapter, Source source, std::string key,
                       T defaultValue)
        : ConfigProperty<T>(saveData, adapter),
          _source(source),
          _key(std::move(key)),
          _default(defaultValue) {
        // Runs in this constructor's body because source(), key() and defaultValue() are virtual:
        // during the base constructor they would not reach these overrides, and the fields they
        // return would not be initialised yet.
        this->Construct();
    }
    Source source() const override { return _source; }
    std::string key() const override { return _key; }
    T defaultValue() const override { return _default; }

private:
    Source _source;
    std::string _key;
    T _default;
};

// Answers the bool, int and float lookups from one integer map and hands back the caller's default
// for an absent key. Strings come back as the default in every case.
class ProviderValues : public API::IRemoteConfigGetter {
public:
    using API::IRemoteConfigGetter::GetConfigValue;
    bool GetConfigValue(const std::string& key, bool d) override {
        return ints.count(key) ? ints[key] != 0 : d;
    }
    int GetConfigValue(const std::string& key, int d) override { return ints.count(key) ? ints[key] : d; }
    float GetConfigValue(const std::string& key, float d) override { return ints.count(key) ? ints[key] : d; }
    std::string GetConfigValue(const std::string&, const std::string& d) override { return d; }
    std::map<std::string, int> ints;
};

class ConfigPropertyTest : public ::testing::Test {
protected:
    // Shared, so that a test can open a second store over the same stored data.
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();
    engine::SaveStore store{backend, "save"};
    SaveProperties::ConfigPropertiesSaveData saveData{store};
};

TEST_F(ConfigPropertyTest, ASavesPropertyStartsAtItsDefaultAndReadsWhatWasSaved) {
    TestConfigProperty<int> lives(saveData, nullptr, Source::Saves, "lives", 5);
    EXPECT_EQ(lives.value(), 5);
    lives.SetValueAndSave(3);
    EXPECT_EQ(lives.value(), 3);

    // Pushes the pending save to the backend; the second store reads from there and knows nothing
    // of what the first one holds in memory.
    store.FlushPending();
    engine::SaveStore relaunched(backend, "save");
    SaveProperties::ConfigPropertiesSaveData reloaded(relaunched);
    TestConfigProperty<int> again(reloaded, nullptr, Source::Saves, "lives", 5);
    EXPECT_EQ(again.value(), 3);
    // A key that was not saved gives the default, even though the reloaded data holds another key.
    TestConfigProperty<int> other(reloaded, nullptr, Source::Saves, "coins", 9);
    EXPECT_EQ(other.value(), 9);
}

TEST_F(ConfigPropertyTest, SavingADefaultPropertyChangesOnlyTheMemory) {
    TestConfigProperty<float> speed(saveData, nullptr, Source::Default, "speed", 1.5f);
    EXPECT_EQ(speed.value(), 1.5f);
    LogCapture log;
    speed.SetValueAndSave(4.0f);
    EXPECT_EQ(speed.value(), 4.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Source for config property speed is not set to Saves."));
    nlohmann::json stored;
    // Neither the save data nor the store may have gained an entry: 4.0 lives in the property
    // alone, and SetDefault() then brings back 1.5.
    EXPECT_FALSE(saveData.value().TryGetValue("speed", stored));
    EXPECT_FALSE(store.HasKey("ConfigProperties"));
    speed.SetDefault();
    EXPECT_EQ(speed.value(), 1.5f);
}

TEST_F(ConfigPropertyTest, ARemotePropertyReadsThroughTheAdapterOrFallsBackWithAWarning) {
    LogCapture log;
    TestConfigProperty<int> withoutAdapter(saveData, nullptr, Source::Remote, "bossHealth", 100);
    EXPECT_EQ(withoutAdapter.value(), 100);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "RemoteConfigsAdaptController is not injected. You should inject it or change source "
                     "for config property bossHealth. For now default value is returned."));

    Settings::GameCoreSettings::RemoteConfigs settings;
    // The adapter translates the game's key into the service's key, so "bossHealth" is looked up
    // as "boss_hp_v2" and gives 250 instead of the default 100.
    settings.configs.push_back({.gameKey = "bossHealth", .serviceKey = "boss_hp_v2"});
    ProviderValues provider;
    provider.ints["boss_hp_v2"] = 250;
    RemoteConfig::RemoteConfigsAdaptController adapter(provider, settings);
    TestConfigProperty<int> remote(saveData, &adapter, Source::Remote, "bossHealth", 100);
    EXPECT_EQ(remote.value(), 250);
    // The getter has overloads for bool, int, float and string but not for double, so construction
    // throws instead of falling back to the default.
    EXPECT_THROW(TestConfigProperty<double>(saveData, &adapter, Source::Remote, "bossHealth", 1.0),
                 std::invalid_argument);
}

TEST_F(ConfigPropertyTest, ASavedValueOfAnotherTypeIsLoggedAndTheDefaultUsed) {
    // Stores a string under the key that the property below reads as an int. The mismatch must not
    // escape as an exception.
    saveData.value().SetValue("name", "Ada");
    LogCapture log;
    TestConfigProperty<int> name(saveData, nullptr, Source::Saves, "name", 2);
    EXPECT_EQ(name.value(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Config property name"));
}

TEST_F(ConfigPropertyTest, AnUnknownSourceIsAFailure) {
    // The value 7 is cast past the enum's names, and the failure surfaces from the constructor.
    EXPECT_THROW(TestConfigProperty<int>(saveData, nullptr, static_cast<Source>(7), "k", 0),
                 std::out_of_range);
}

}  // namespace
