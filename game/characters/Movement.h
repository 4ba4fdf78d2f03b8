#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"
#include "game/economy/UpgradeSelect.h"

namespace hotel {

class UpgradeModel;
class UpgradesController;

// The walking speed every character shares: a fixed value or an upgrade's current value, times the speed
// multipliers other components apply while they need the character slowed or hurried.
class Movement : public engine::Behaviour, public engine::IInjectable {
public:
    struct SpeedMultiplier {
        const void* Sender = nullptr;
        float Value = 1.0f;
    };

    // Two multiplier values closer than this count as the same value.
    static constexpr float Tolerance = 0.1f;
    // Below this squared length a movement vector counts as zero.
    static constexpr float ZeroSqr = 1e-10f;

    // Set in the scene.
    bool _speedFromUpgrade = true;
    UpgradeSelect _speedSelect;
    float _speed = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }

    // Read on every use so that a level-up takes effect at once.
    float Speed() const;
    // Null when the speed is fixed.
    UpgradeModel* SpeedModel() const;
    float SpeedMultipliersAggregated() const;
    const std::vector<SpeedMultiplier>& SpeedMultipliers() const { return _speedMultipliers; }

    void ApplyMultiplayer(const void* sender, float multiplier);
    void RemoveMultiplayer(const void* sender, float multiplierValue);

protected:
    virtual void OnAppliedMultiplayer() {}
    virtual void OnRemovedMultiplayer() {}

    UpgradesController* _upgradesController = nullptr;

private:
    std::vector<SpeedMultiplier> _speedMultipliers;
    mutable bool _reportedMissingController = false;
};

}  // namespace hotel
