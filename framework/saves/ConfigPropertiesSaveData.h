#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/saves/SavePropertyData.h"
#include "framework/saves/SaveTypeAlias.h"

namespace OrvexCore::Game::SaveProperties {

// Values of config properties that take their value from the player's saved state, by key.
class ConfigPropertiesInternalSaveData : public SaveData<ConfigPropertiesInternalSaveData> {
public:
    static constexpr SaveTypeAlias saveTypeAlias{"ConfigPropertiesSaveData"};

    bool TryGetValue(const std::string& key, nlohmann::json& value) const;
    // Inserts or replaces, then saves.
    void SetValue(const std::string& key, nlohmann::json value);

    friend void to_json(nlohmann::json& out, const ConfigPropertiesInternalSaveData& data);
    friend void from_json(const nlohmann::json& in, ConfigPropertiesInternalSaveData& data);

private:
    std::map<std::string, nlohmann::json> _configs;
};

// The saved config-properties record, under "ConfigProperties".
class ConfigPropertiesSaveData : public SavePropertyData<ConfigPropertiesInternalSaveData> {
public:
    using InternalSaveData = ConfigPropertiesInternalSaveData;
    using SavePropertyData::SavePropertyData;

    std::string key() const override { return "ConfigProperties"; }
};

}  // namespace OrvexCore::Game::SaveProperties
