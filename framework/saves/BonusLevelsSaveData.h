#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/saves/SavePropertyData.h"
#include "framework/saves/SaveTypeAlias.h"

namespace OrvexCore::Game::SaveProperties {

// Which bonus levels have been offered to the player and which were played through.
class BonusLevelsInternalSaveData : public SaveData<BonusLevelsInternalSaveData> {
public:
    static constexpr SaveTypeAlias saveTypeAlias{"BonusLevelsSaveData"};

    bool IsPrompted(int index) const;
    // Adds the index once; saves only when it was added.
    void SetPrompted(int index);
    bool IsPassed(int index) const;
    void SetPassed(int index);

    friend void to_json(nlohmann::json& out, const BonusLevelsInternalSaveData& data);
    friend void from_json(const nlohmann::json& in, BonusLevelsInternalSaveData& data);

private:
    void AddOnce(std::vector<int>& indexes, int index);

    std::vector<int> _promptedIndexes;
    std::vector<int> _passedIndexes;
};

// The saved bonus-levels record, under "BonusLevels".
class BonusLevelsSaveData : public SavePropertyData<BonusLevelsInternalSaveData> {
public:
    using InternalSaveData = BonusLevelsInternalSaveData;
    using SavePropertyData::SavePropertyData;

    std::string key() const override { return "BonusLevels"; }
};

}  // namespace OrvexCore::Game::SaveProperties
