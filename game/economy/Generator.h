#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/scene/Handle.h"
#include "game/core/IProgressible.h"
#include "game/economy/Dispenser.h"
#include "game/economy/UpgradeSelect.h"

namespace hotel {

class UpgradeModel;
class UpgradesController;

// A machine that makes its items one at a time (coffee, burgers) and keeps at most its capacity waiting
// on the counter; taking one starts production again. Both values are upgrades.
class Generator : public Dispenser, public IProgressible, public engine::IInjectable {
public:
    // Set in the scene.
    UpgradeSelect _productionTimeSelect;
    UpgradeSelect _capacitySelect;
    engine::Transform* _spawnPoint = nullptr;

    engine::Event<> ItemsCountChanged;

    void Inject(engine::Injector& injector) override;
    void SetUpgradesController(UpgradesController* controller) { _upgradesController = controller; }

    float ProductTime() const;
    // Null without an upgrades controller.
    UpgradeModel* CapacityModel() const;
    int Capacity() const;
    int GeneratedCount() const { return static_cast<int>(_generatedItems.size()); }
    bool IsSpawning() const { return _isSpawning; }
    float ProductionProgress() const { return _progress; }

    bool Takeable() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBuy() override;
    hotel::Item* Take() override;

private:
    engine::Routine Production();
    void StartProduction();
    void ForgetTakenElsewhere();
    // Waiting items stand in one pile on the counter, the newest on top.
    engine::Vector3 NextItemPosition() const;

    UpgradesController* _upgradesController = nullptr;
    bool _isSpawning = false;
    std::vector<engine::Handle<hotel::Item>> _generatedItems;
    float _progress = 0.0f;
    bool _started = false;
    mutable bool _reportedMissingController = false;
};

}  // namespace hotel
