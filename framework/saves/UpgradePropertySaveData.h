#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "framework/saves/SavePropertyData.h"
#include "framework/saves/SaveTypeAlias.h"

namespace OrvexCore::Game::SaveProperties {

// The stored state of one upgrade property: its level and the last milestone reached.
class UpgradePropertyInternalSaveData : public SaveData<UpgradePropertyInternalSaveData> {
public:
    static constexpr SaveTypeAlias saveTypeAlias{"UpgradePropertySaveData"};

    int level() const { return _level; }
    void SetLevel(int level);
    int milestone() const { return _milestone; }
    void SetMilestone(int milestone);

    friend void to_json(nlohmann::json& out, const UpgradePropertyInternalSaveData& data);
    friend void from_json(const nlohmann::json& in, UpgradePropertyInternalSaveData& data);

private:
    int _level = 1;
    int _milestone = 0;
};

// The saved record of one upgrade property, under a key given per upgrade.
class UpgradePropertySaveData : public SavePropertyData<UpgradePropertyInternalSaveData> {
public:
    using InternalSaveData = UpgradePropertyInternalSaveData;

    explicit UpgradePropertySaveData(std::string key) : _key(std::move(key)) {}
    UpgradePropertySaveData(engine::SaveStore& store, std::string key)
        : SavePropertyData(store), _key(std::move(key)) {}

    std::string key() const override { return _key; }

private:
    std::string _key;
};

}  // namespace OrvexCore::Game::SaveProperties
