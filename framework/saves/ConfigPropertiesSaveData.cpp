/*
 * Stores JSON values by key and hands out copies, leaving their type to the caller; a change goes
 * through SetValue, which saves through the owning property.
 */
#include "framework/saves/ConfigPropertiesSaveData.h"

#include <stdexcept>

namespace OrvexCore::Game::SaveProperties {

bool ConfigPropertiesInternalSaveData::TryGetValue(const std::string& key, nlohmann::json& value) const {
    auto it = _configs.find(key);
    // An unknown key leaves the caller's value untouched, so a default put there beforehand
    // survives.
    if (it == _configs.end()) return false;
    value = it->second;
    return true;
}

void ConfigPropertiesInternalSaveData::SetValue(const std::string& key, nlohmann::json value) {
    _configs[key] = std::move(value);
    DispatchChange();
}

void to_json(nlohmann::json& out, const ConfigPropertiesInternalSaveData& data) {
    out = {{"_configs", data._configs}};
}

void from_json(const nlohmann::json& in, ConfigPropertiesInternalSaveData& data) {
    if (!in.is_object()) throw std::invalid_argument("the record is not an object");
    if (in.contains("_configs")) in.at("_configs").get_to(data._configs);
}

}  // namespace OrvexCore::Game::SaveProperties
