#pragma once

#include <vector>

#include "engine/di/IInjectable.h"
#include "engine/physics/TriggerOccupancy.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/economy/MoneySlot.h"

namespace engine {
class IInstantiator;
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class MoneyNode;
class Player;
class Shop;

// A pile of bills beside a desk or a place. Payments grow it bill by bill; the worker standing on it takes
// the newest bill at once and then one every give delay, and sees one earned-amount label per visit.
class MoneyStack : public engine::Behaviour, public engine::IInjectable {
public:
    struct PileSize {
        int x = 1;
        int y = 1;
    };

    // Set in the scene.
    const engine::Template* _moneyNodeTemplate = nullptr;
    float _moneyGiveDelay = 0.0f;
    float _moneySpawnDelay = 0.0f;
    // Bills per row (x) and rows per layer (y).
    PileSize _stackSize;
    engine::Transform* _startPoint = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetInstantiator(engine::IInstantiator* instantiator) { _diContainer = instantiator; }
    void SetShop(Shop* shop) { _shop = shop; }

    // Whole bills of the template's value; the remainder is dropped.
    void Add(float amount);

    int MoneyCount() const { return static_cast<int>(_moneyModels.size()); }
    // Oldest first; an entry is empty once its bill was destroyed by something else.
    const std::vector<engine::Handle<MoneyNode>>& MoneyModels() const { return _moneyModels; }
    MoneySlot CurrentIndexes() const { return _currentIndexes; }
    bool PlayerInside() const { return _playerInside; }
    float TakenMoney() const { return _takenMoney; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Spawn(int count);
    engine::Routine Give();
    void CreateMoney();
    void TakeLast();
    void ShowEarned();
    void EndVisit();
    // A worker switched off or carried away without an exit has stepped off all the same.
    void LeaveIfVanished();
    // The bill value as a whole unit; 0 (logged) when the template is unusable.
    int UnitAmount();
    const MoneyNode* TemplateNode();

    engine::IInstantiator* _diContainer = nullptr;
    Shop* _shop = nullptr;
    std::vector<engine::Handle<MoneyNode>> _moneyModels;
    MoneySlot _currentIndexes;
    bool _playerInside = false;
    engine::TriggerOccupancy _occupancy{*this};
    engine::Handle<Player> _player;
    float _takenMoney = 0.0f;
    engine::RoutineHandle _giveRoutine;
    bool _reportedBadTemplate = false;
};

}  // namespace hotel
