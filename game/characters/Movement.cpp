/*
 * Works out a character's base speed and keeps the list of multipliers on it. A multiplier is
 * known by its sender and value together, so whoever applies one must pass the same pair to remove
 * it. Speed leaves the multipliers out; callers multiply by the aggregate themselves, and
 * subclasses learn of a changed list through two hooks.
 */
#include "game/characters/Movement.h"

#include <cmath>
#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

namespace {

bool SameMultiplier(const Movement::SpeedMultiplier& record, const void* sender, float value) {
    // With a tolerance of 0.1, values 0.5 and 0.55 from one sender are the same record, while 0.5
    // and 0.7 are two.
    return record.Sender == sender && std::fabs(record.Value - value) < Movement::Tolerance;
}

}  // namespace

void Movement::Inject(engine::Injector& injector) {
    injector.Get(_upgradesController);
}

float Movement::Speed() const {
    if (!_speedFromUpgrade) return _speed;
    if (UpgradeModel* model = SpeedModel()) return model->CurrentValue();
    return _speed;
}

UpgradeModel* Movement::SpeedModel() const {
    if (!_speedFromUpgrade) return nullptr;
    if (!_upgradesController) {
        if (!_reportedMissingController) {
            _reportedMissingController = true;
            engine::Log::Error("Movement on '" + name() + "' takes its speed from the upgrade '" +
                               _speedSelect.Text + "' but has no upgrades controller; using the fixed speed");
        }
        return nullptr;
    }
    return &_upgradesController->GetModel(_speedSelect);
}

float Movement::SpeedMultipliersAggregated() const {
    // Starting at 1 leaves the speed unchanged when the list is empty; 0.5 and 1.5 together give
    // 0.75.
    float product = 1.0f;
    for (const SpeedMultiplier& record : _speedMultipliers) product *= record.Value;
    return product;
}

void Movement::ApplyMultiplayer(const void* sender, float multiplier) {
    // A repeated pair adds nothing and calls no hook, so a single removal undoes it.
    for (const SpeedMultiplier& record : _speedMultipliers)
        if (SameMultiplier(record, sender, multiplier)) return;
    _speedMultipliers.push_back({sender, multiplier});
    OnAppliedMultiplayer();
}

void Movement::RemoveMultiplayer(const void* sender, float multiplierValue) {
    for (auto it = _speedMultipliers.begin(); it != _speedMultipliers.end(); ++it) {
        if (SameMultiplier(*it, sender, multiplierValue)) {
            _speedMultipliers.erase(it);
            OnRemovedMultiplayer();
            return;
        }
    }
}

}  // namespace hotel
