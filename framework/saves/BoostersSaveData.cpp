/*
 * Looks up and changes booster amounts by id and converts them to and from JSON; a change is saved
 * through the owning property.
 */
#include "framework/saves/BoostersSaveData.h"

#include <stdexcept>

namespace OrvexCore::Game::SaveProperties {

int BoostersInternalSaveData::GetAmount(const std::string& boosterId) const {
    // Unlike operator[], find adds no entry, so asking for an unknown id gives 0 and leaves Has
    // false for it.
    auto it = _boostersAmount.find(boosterId);
    return it == _boostersAmount.end() ? 0 : it->second;
}

void BoostersInternalSaveData::SetAmount(const std::string& boosterId, int value) {
    _boostersAmount[boosterId] = value;
    DispatchChange();
}

void to_json(nlohmann::json& out, const BoostersInternalSaveData& data) {
    out = {{"_boostersAmount", data._boostersAmount}};
}

void from_json(const nlohmann::json& in, BoostersInternalSaveData& data) {
    if (!in.is_object()) throw std::invalid_argument("the record is not an object");
    if (in.contains("_boostersAmount")) in.at("_boostersAmount").get_to(data._boostersAmount);
}

}  // namespace OrvexCore::Game::SaveProperties
