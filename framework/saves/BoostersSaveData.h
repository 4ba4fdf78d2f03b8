/*
 * Pairs a record of amounts by booster id with the save property that owns it: callers reach the
 * record through the property's value(), and its setter saves the whole record.
 */
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/saves/SavePropertyData.h"
#include "framework/saves/SaveTypeAlias.h"

namespace OrvexCore::Game::SaveProperties {

// How many of each booster the player owns.
class BoostersInternalSaveData : public SaveData<BoostersInternalSaveData> {
public:
    // Gives the type tag "[A]BoostersSaveData"; after a change of alias, tags written before would
    // no longer match this class.
    static constexpr SaveTypeAlias saveTypeAlias{"BoostersSaveData"};

    // Asks only whether the id has an entry, so it is also true for a stored amount of 0.
    bool Has(const std::string& boosterId) const { return _boostersAmount.count(boosterId) != 0; }
    int GetAmount(const std::string& boosterId) const;
    void SetAmount(const std::string& boosterId, int value);

    friend void to_json(nlohmann::json& out, const BoostersInternalSaveData& data);
    friend void from_json(const nlohmann::json& in, BoostersInternalSaveData& data);

private:
    std::map<std::string, int> _boostersAmount;
};

// The saved boosters record, under "BoostersSaveData".
class BoostersSaveData : public SavePropertyData<BoostersInternalSaveData> {
public:
    using InternalSaveData = BoostersInternalSaveData;
    using SavePropertyData::SavePropertyData;

    std::string key() const override { return "BoostersSaveData"; }
};

}  // namespace OrvexCore::Game::SaveProperties
