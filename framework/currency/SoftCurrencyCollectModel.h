#pragma once

#include <memory>
#include <string>

#include "framework/controllers/CoreModel.h"
#include "framework/saves/TheSaveProperty.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class SaveStore;
}

namespace OrvexCore::Game::Models {

// The amounts of one soft currency: the balance (persisted when the model has a save key), what was
// collected apart from it in split mode, and the level's take with its multiplier.
class SoftCurrencyCollectModel : public CoreModel {
public:
    static constexpr unsigned EarnCode = 1;
    static constexpr unsigned CollectCode = 1;

    SoftCurrencyCollectModel() = default;
    explicit SoftCurrencyCollectModel(engine::SaveStore& store) : _store(&store) {}

    // An empty save key keeps the balance in memory only. A saved balance that is negative is logged
    // and read as 0; one that cannot be read as a number is logged and the start amount is used.
    void Initialize(double startAmount, const std::string& saveKey, bool split);

    void Earn(double amount, bool dispatchChangeImmediately = true);
    void Collect(double amount, bool dispatchChangeImmediately = true);
    // Takes at most the balance; `onUse` reports what was really taken.
    void Use(double amount);
    void SetMultiplier(float value);
    void Save();
    void SetAllowToSave(bool value);

    double earned() const;
    double total() const { return _splitEarnedAndCollected ? earned() + _collected : earned(); }
    double collected() const { return _splitEarnedAndCollected ? _collected : earned(); }
    double collectedDuringLevel() const {
        return _splitEarnedAndCollected ? _collectedDuringLevel : earned();
    }
    double collectedDuringLevelWithMultiplier() const;
    float multiplier() const { return _multiplier; }
    bool splitEarnedAndCollected() const { return _splitEarnedAndCollected; }

    OrvexSignals::TheSignalDouble onUse;

protected:
    engine::SaveStore* _store = nullptr;

private:
    void SetEarned(double value);
    static bool Usable(double amount, const char* operation);

    std::unique_ptr<SaveProperties::TheSaveProperty<double>> _saveProperty;
    double _value = 0.0;
    double _collected = 0.0;
    double _collectedDuringLevel = 0.0;
    float _multiplier = 1.0f;
    bool _splitEarnedAndCollected = false;
};

}  // namespace OrvexCore::Game::Models
