/*
 * Checks that saved records carry a short alias as their type tag instead of a C++ type name, and
 * that the alias leads back to the right record type on loading. The registry is hooked into the
 * store, which uses it in both directions: to choose the tag when saving and to recognise it when
 * loading. Tests look at the raw JSON blob or supply one by hand, then read it through a new
 * registry that has seen nothing before.
 */
#include "framework/saves/SaveTypeAliasRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/events/Log.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "framework/saves/BonusLevelsSaveData.h"
#include "framework/saves/BoostersSaveData.h"
#include "framework/saves/ConfigPropertiesSaveData.h"
#include "framework/saves/UpgradePropertySaveData.h"

namespace {

using namespace OrvexCore::Game::SaveProperties;
using engine::SaveStore;

class SaveTypeAliasTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::MemorySaveBackend> backend = std::make_shared<engine::MemorySaveBackend>();

    std::string StoredTag(const std::string& key) {
        // Reads the blob itself rather than going through a store, which would hide the tag. A
        // blob must already exist, and for an unknown key the conversion to string throws.
        return nlohmann::json::parse(*backend->Blob("save"))["entries"][key]["type"].get<std::string>();
    }
};

TEST_F(SaveTypeAliasTest, RecordsAreWrittenUnderTheirAliasAndReadBack) {
    {
        // The store keeps a pointer to the registry, so the registry is declared first and
        // outlives it. The block ends both before the backend is examined.
        SaveTypeAliasRegistry registry;
        SaveStore store(backend, "save");
        store.SetTypeAliasHook(&registry);
        UpgradePropertySaveData upgrade(store, "SpeedUpgrade");
        upgrade.value().SetLevel(3);
        upgrade.value().SetMilestone(2);
        // The temporary owner lives until the end of the full expression, long enough for the
        // setter to save through it.
        BoostersSaveData(store).value().SetAmount("magnet", 1);
        BonusLevelsSaveData(store).value().SetPrompted(1);
        ConfigPropertiesSaveData(store).value().SetValue("speed", 2.5);
    }
    // The tag is "[A]" followed by the alias. The alias names the save data class, while the type
    // stored under it is the internal record.
    EXPECT_EQ(StoredTag("SpeedUpgrade"), "[A]UpgradePropertySaveData");
    EXPECT_EQ(StoredTag("BoostersSaveData"), "[A]BoostersSaveData");
    EXPECT_EQ(StoredTag("BonusLevels"), "[A]BonusLevelsSaveData");
    EXPECT_EQ(StoredTag("ConfigProperties"), "[A]ConfigPropertiesSaveData");

    // A new registry has learnt nothing from the writing above, so the records must be recognised
    // from their tags alone.
    SaveTypeAliasRegistry registry;
    SaveStore store(backend, "save");
    store.SetTypeAliasHook(&registry);
    engine::LogCapture log;
    UpgradePropertySaveData upgrade(store, "SpeedUpgrade");
    EXPECT_EQ(upgrade.value().level(), 3);
    EXPECT_EQ(upgrade.value().milestone(), 2);
    EXPECT_EQ(BoostersSaveData(store).value().GetAmount("magnet"), 1);
    EXPECT_TRUE(BonusLevelsSaveData(store).value().IsPrompted(1));
    nlohmann::json speed;
    EXPECT_TRUE(ConfigPropertiesSaveData(store).value().TryGetValue("speed", speed));
    EXPECT_EQ(speed, 2.5);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveTypeAliasTest, AnAliasTagLoadsWhateverNamespaceWroteIt) {
    // The tag holds no namespace or full type name, so the alias is all there is to match the
    // record by.
    backend->SetBlob("save", R"({"version":1,"entries":{"Jump":{"type":"[A]UpgradePropertySaveData",
        "value":{"_level":7,"_milestone":1}}}})");
    SaveTypeAliasRegistry registry;
    SaveStore store(backend, "save");
    store.SetTypeAliasHook(&registry);
    UpgradePropertySaveData jump(store, "Jump");
    EXPECT_EQ(jump.value().level(), 7);

    // std::type_index has no default constructor, so void serves as a starting value that the
    // lookup must replace.
    std::type_index type = typeid(void);
    // This has to follow the read above, because the load is what adds the alias to this registry.
    EXPECT_TRUE(registry.TryGetAliasType("[A]UpgradePropertySaveData", type)) << "learnt while loading";
    EXPECT_EQ(type, std::type_index(typeid(UpgradePropertyInternalSaveData)));
}

TEST_F(SaveTypeAliasTest, AnUnmarkedUpgradeRecordDefaultsToLevelOne) {
    SaveTypeAliasRegistry registry;
    SaveStore store(backend, "save");
    store.SetTypeAliasHook(&registry);
    UpgradePropertySaveData fresh(store, "Fresh");
    // The default level is 1, not the 0 an int would start from, while the milestone does start at
    // 0.
    EXPECT_EQ(fresh.value().level(), 1);
    EXPECT_EQ(fresh.value().milestone(), 0);
}

TEST(SaveTypeAliasRegistry, AddAliasNeverReplacesAnEntry) {
    SaveTypeAliasRegistry registry;
    const auto& upgrade = engine::SaveRecordType::Of<UpgradePropertyInternalSaveData>();
    registry.AddAlias(upgrade.type, "OldUpgradeName");
    // The same alias is offered for a second type. The first entry stays, otherwise records
    // already saved under the name would load as the wrong type.
    registry.AddAlias(typeid(BoostersInternalSaveData), "OldUpgradeName");

    std::type_index type = typeid(void);
    ASSERT_TRUE(registry.TryGetAliasType("OldUpgradeName", type));
    EXPECT_EQ(type, upgrade.type);
    std::string typeString;
    ASSERT_TRUE(registry.TryGetAliasTypeString(upgrade, typeString));
    EXPECT_EQ(typeString, "OldUpgradeName");
    EXPECT_FALSE(registry.TryGetAliasType("Unknown", type));
    // Offering a candidate type does not help: the lookup still fails because the alias in the tag
    // is not that type's own.
    EXPECT_FALSE(registry.TryGetAliasType("[A]Unknown", type, &upgrade));
}

}  // namespace
