/*
 * Changes the level and milestone of an upgrade record, calling DispatchChange after each
 * assignment, and converts the record to and from JSON.
 */
#include "framework/saves/UpgradePropertySaveData.h"

#include <stdexcept>

namespace OrvexCore::Game::SaveProperties {

void UpgradePropertyInternalSaveData::SetLevel(int level) {
    _level = level;
    DispatchChange();
}

void UpgradePropertyInternalSaveData::SetMilestone(int milestone) {
    _milestone = milestone;
    DispatchChange();
}

void to_json(nlohmann::json& out, const UpgradePropertyInternalSaveData& data) {
    out = {{"_level", data._level}, {"_milestone", data._milestone}};
}

void from_json(const nlohmann::json& in, UpgradePropertyInternalSaveData& data) {
    if (!in.is_object()) throw std::invalid_argument("the record is not an object");
    // A name absent from the object leaves its member as it was: {"_level": 4} read into a new
    // record gives level 4 and milestone 0.
    if (in.contains("_level")) in.at("_level").get_to(data._level);
    if (in.contains("_milestone")) in.at("_milestone").get_to(data._milestone);
}

}  // namespace OrvexCore::Game::SaveProperties
