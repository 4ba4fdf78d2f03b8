/*
 * Keeps a currency balance in a save property when there is one and in a plain member otherwise;
 * earned() and SetEarned() hide the difference from the operations. Initialize has to run first,
 * since it chooses the storage and the split mode. In split mode collected amounts gather in a
 * separate sum that Save does not write.
 */
#include "framework/currency/SoftCurrencyCollectModel.h"

#include <cmath>

#include "engine/events/Log.h"
#include "engine/save/SaveStore.h"

namespace OrvexCore::Game::Models {

void SoftCurrencyCollectModel::Initialize(double startAmount, const std::string& saveKey, bool split) {
    _splitEarnedAndCollected = split;
    if (!std::isfinite(startAmount) || startAmount < 0.0) {
        engine::Log::Error("Soft currency start amount " + std::to_string(startAmount) +
                           " is not a usable amount; 0 is used.");
        startAmount = 0.0;
    }
    // Set before the early returns, so that a model without a key or a store still begins with its
    // start amount.
    _value = startAmount;
    if (saveKey.empty()) return;
    if (!_store) {
        engine::Log::Error("Soft currency '" + saveKey + "' has no save store; its balance is not kept.");
        return;
    }
    _saveProperty = std::make_unique<SaveProperties::TheSaveProperty<double>>(*_store, saveKey, startAmount);
    const double saved = _saveProperty->value();
    if (!std::isfinite(saved)) {
        engine::Log::Error("Saved soft currency '" + saveKey + "' is not a number; the start amount " +
                           std::to_string(startAmount) + " is used.");
        _saveProperty->SetValue(startAmount);
    } else if (saved < 0.0) {
        engine::Log::Error("Saved soft currency '" + saveKey + "' is negative (" + std::to_string(saved) +
                           "); 0 is used.");
        _saveProperty->SetValue(0.0);
    }
}

double SoftCurrencyCollectModel::earned() const {
    return _saveProperty ? _saveProperty->value() : _value;
}

void SoftCurrencyCollectModel::SetEarned(double value) {
    // The comparison is false for NaN too, so NaN as well as a negative balance becomes 0.
    const double kept = value > 0.0 ? value : 0.0;
    if (_saveProperty)
        _saveProperty->SetValue(kept);
    else
        _value = kept;
}

bool SoftCurrencyCollectModel::Usable(double amount, const char* operation) {
    if (std::isfinite(amount)) return true;
    engine::Log::Error(std::string("Soft currency ") + operation +
                       " of an amount that is not a number is ignored.");
    return false;
}

void SoftCurrencyCollectModel::Earn(double amount, bool dispatchChangeImmediately) {
    if (!Usable(amount, "earn")) return;
    SetEarned(earned() + amount);
    if (dispatchChangeImmediately) DispatchChange(EarnCode);
}

void SoftCurrencyCollectModel::Collect(double amount, bool dispatchChangeImmediately) {
    // Without the split there is no separate sum, so collecting is the same as earning.
    if (!_splitEarnedAndCollected) return Earn(amount, dispatchChangeImmediately);
    if (!Usable(amount, "collect")) return;
    _collected += amount;
    _collectedDuringLevel = _collected;
    if (dispatchChangeImmediately) DispatchChange(CollectCode);
}

void SoftCurrencyCollectModel::Use(double amount) {
    if (!Usable(amount, "use")) return;
    const double before = earned();
    SetEarned(before - amount);
    // Reports the real drop: using 50 from a balance of 30 leaves 0 and dispatches 30.
    onUse.Dispatch(before - earned());
    DispatchChange(0u);
}

void SoftCurrencyCollectModel::SetMultiplier(float value) {
    // Written as a negated comparison so that NaN is refused along with values below 1.
    if (!(value >= 1.0f)) {
        engine::Log::Error("Multiplier can't be less 1.");
        return;
    }
    _multiplier = value;
}

double SoftCurrencyCollectModel::collectedDuringLevelWithMultiplier() const {
    // In the default rounding mode halves go to the even neighbour: 3 times 1.5 is 4.5 and gives
    // 4.
    return std::nearbyint(collectedDuringLevel() * static_cast<double>(_multiplier));
}

void SoftCurrencyCollectModel::Save() {
    // Does nothing for a balance kept in memory only.
    if (_saveProperty) _saveProperty->Save();
}

void SoftCurrencyCollectModel::SetAllowToSave(bool value) {
    if (_saveProperty) _saveProperty->allowToSave = value;
}

}  // namespace OrvexCore::Game::Models
