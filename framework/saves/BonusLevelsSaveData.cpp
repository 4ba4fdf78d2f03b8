/*
 * Keeps two lists of level indexes, prompted and passed, and converts them to and from JSON. Both
 * setters go through AddOnce, which ends in DispatchChange, so the property that owns the record
 * saves it and announces the change.
 */
#include "framework/saves/BonusLevelsSaveData.h"

#include <stdexcept>

#include <algorithm>

namespace OrvexCore::Game::SaveProperties {

bool BonusLevelsInternalSaveData::IsPrompted(int index) const {
    return std::find(_promptedIndexes.begin(), _promptedIndexes.end(), index) != _promptedIndexes.end();
}

void BonusLevelsInternalSaveData::SetPrompted(int index) {
    AddOnce(_promptedIndexes, index);
}

bool BonusLevelsInternalSaveData::IsPassed(int index) const {
    return std::find(_passedIndexes.begin(), _passedIndexes.end(), index) != _passedIndexes.end();
}

void BonusLevelsInternalSaveData::SetPassed(int index) {
    AddOnce(_passedIndexes, index);
}

void BonusLevelsInternalSaveData::AddOnce(std::vector<int>& indexes, int index) {
    // Returning here also skips DispatchChange, so a repeated index causes no save and no signal.
    if (std::find(indexes.begin(), indexes.end(), index) != indexes.end()) return;
    indexes.push_back(index);
    DispatchChange();
}

void to_json(nlohmann::json& out, const BonusLevelsInternalSaveData& data) {
    out = {{"_promptedIndexes", data._promptedIndexes}, {"_passedIndexes", data._passedIndexes}};
}

void from_json(const nlohmann::json& in, BonusLevelsInternalSaveData& data) {
    if (!in.is_object()) throw std::invalid_argument("the record is not an object");
    // A missing list leaves its field as it is, so a record with only one of the two still loads.
    if (in.contains("_promptedIndexes")) in.at("_promptedIndexes").get_to(data._promptedIndexes);
    if (in.contains("_passedIndexes")) in.at("_passedIndexes").get_to(data._passedIndexes);
}

}  // namespace OrvexCore::Game::SaveProperties
