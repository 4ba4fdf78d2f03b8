/*
 * Keeps one upgrade's progress in a save record and derives the rest from its curves. The
 * constructor repairs the record, then caches the price and the milestone limit; TryUpgrade keeps
 * both caches in step with the level. Values are calculated on demand, and listeners hear of
 * changes through DispatchChange.
 */
#include "framework/balance/UpgradePropertyModel.h"

#include <string>

#include "engine/events/Log.h"

namespace OrvexCore::Game::Models {

UpgradePropertyModel::UpgradePropertyModel(Balance::UpgradePropertyDataConfig dataConfig,
                                           engine::SaveStore& store)
    : _dataConfig(std::move(dataConfig)), _saveData(store, _dataConfig.id) {
    // The repair comes first, as Validate derives its caches from the saved level.
    ClampSavedRecord();
    Validate();
}

bool UpgradePropertyModel::TryUpgrade() {
    if (isMaxLevel()) {
        engine::Log::Error("Reached max level for " + id() + ".");
        return false;
    }
    auto& saved = record();
    // With a limit of 2, two purchases raise the milestone to 1 and 2; the third resets it to 0
    // and raises the level.
    if (hasMilestone() && saved.milestone() < _maxMilestone) {
        saved.SetMilestone(saved.milestone() + 1);
    } else {
        if (hasMilestone()) {
            // The saved level is still the old one here, so + 1 asks for the limit of the level
            // being entered.
            _maxMilestone = _dataConfig.milestoneConfig->CalculateToInt(saved.level() + 1);
            saved.SetMilestone(0);
        }
        saved.SetLevel(saved.level() + 1);
        _price = _dataConfig.priceConfig.Calculate(saved.level());
        // Sent once the record and price are up to date. A level gain sends LevelUp and then
        // Upgrade, a milestone only Upgrade.
        DispatchChange(LevelUp);
    }
    DispatchChange(Upgrade);
    return true;
}

void UpgradePropertyModel::SetLocked(bool locked) {
    // Setting the same state again sends no change.
    if (_locked == locked) return;
    _locked = locked;
    DispatchChange(Locked);
}

void UpgradePropertyModel::Validate() {
    if (hasMilestone()) _maxMilestone = _dataConfig.milestoneConfig->CalculateToInt(level());
    _price = _dataConfig.priceConfig.Calculate(level());
}

int UpgradePropertyModel::level() const {
    return record().level();
}

int UpgradePropertyModel::milestone() const {
    return record().milestone();
}

double UpgradePropertyModel::value() const {
    return _dataConfig.valueConfig.Calculate(level());
}

int UpgradePropertyModel::valueInt() const {
    return _dataConfig.valueConfig.CalculateToInt(level());
}

double UpgradePropertyModel::prevValue() const {
    // At level 1 this asks for level 0, for which the calculator gives 0 and not the start value.
    return _dataConfig.valueConfig.Calculate(level() - 1);
}

double UpgradePropertyModel::nextValue() const {
    // At the maximum there is no next step, so the current value is repeated.
    return _dataConfig.valueConfig.Calculate(isMaxLevel() ? level() : level() + 1);
}

std::optional<std::string> UpgradePropertyModel::valueMeasuringUnit() const {
    if (!_dataConfig.valueConfig.ProvideMeasuringUnits()) return std::nullopt;
    return _dataConfig.valueConfig.measuringUnit;
}

// A record from an older data layout, or edited by hand, may name a level the curves no longer have.
void UpgradePropertyModel::ClampSavedRecord() {
    auto& saved = record();
    int level = saved.level();
    if (level < 1) level = 1;
    if (maxLevel() > 0 && level > maxLevel()) level = maxLevel();
    if (level != saved.level()) {
        engine::Log::Error("Upgrade '" + id() + "' was saved at level " + std::to_string(saved.level()) +
                           "; it continues at level " + std::to_string(level) + ".");
        saved.SetLevel(level);
    }
    // Only negatives need repair: a milestone above the limit makes the next TryUpgrade raise the
    // level and reset it.
    if (saved.milestone() < 0) {
        engine::Log::Error("Upgrade '" + id() + "' was saved with milestone " +
                           std::to_string(saved.milestone()) + "; it continues from 0.");
        saved.SetMilestone(0);
    }
}

SaveProperties::UpgradePropertyInternalSaveData& UpgradePropertyModel::record() const {
    return _saveData.value();
}

}  // namespace OrvexCore::Game::Models
