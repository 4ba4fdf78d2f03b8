#pragma once

#include <string>

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
class Template;
class Transform;
}  // namespace engine

namespace OrvexCore::Game::API {
class IHapticService;
}

namespace hotel {

class Player;
class PlayerMovement;
class Shop;
class Stack;
class Timer;

// Turns the worker's movement and load into animation parameters and plays the paying animation, in which
// banknotes fly from the worker's hands to a buy zone while money is spent.
class PlayerAnimator : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    engine::Animator* _animator = nullptr;
    PlayerMovement* _playerMovement = nullptr;
    Stack* _hands = nullptr;
    float _speedRatioWithItems = 0.8f;
    std::string _runningParameter;
    std::string _itemsInHandsParameter;
    std::string _moneyPayParameter;
    engine::Transform* _moneySpawnStartPoint = nullptr;
    const engine::Template* _moneyBillTemplate = nullptr;
    float _startAnimationDelay = 0.0f;
    float _moneyBillSpawnInterval = 0.0f;
    float _oneBillMoveDuration = 0.0f;

    // True when the paying animation starts, false when it stops.
    engine::Event<bool> PayingMoneyChanged;

    void Inject(engine::Injector& injector) override;
    void SetPlayer(Player* player) { _player = player; }
    void SetTimer(Timer* timer) { _timer = timer; }
    void SetHapticService(OrvexCore::Game::API::IHapticService* service) { _hapticService = service; }
    void SetShop(Shop* shop) { _shop = shop; }

    bool IsItemsInHand() const;
    float SpeedRatioLimit() const;
    // A paying routine was started and not yet stopped by StopPayMoney (it may have ended for lack of money).
    bool HasPayingRoutine() const { return static_cast<bool>(_payingRoutine); }
    bool MoneyPayParameter() const { return _moneyPay; }

    // Called every frame while the worker stands in a buy zone and pays towards the point.
    void PayMoney(engine::Transform& payMoneyPoint);
    void StopPayMoney();

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine Paying(int id, engine::Handle<engine::Transform> payMoneyPoint);
    void SpawnBill(engine::Transform& payMoneyPoint);
    float BalanceAmount() const;
    void SetMoneyPay(bool on);

    Shop* _shop = nullptr;
    Player* _player = nullptr;
    Timer* _timer = nullptr;
    OrvexCore::Game::API::IHapticService* _hapticService = nullptr;
    engine::RoutineHandle _payingRoutine;
    // Numbers the paying routines so that a forgotten one ends at its next check, even if paying resumed.
    int _payingId = 0;
    bool _moneyPay = false;
    bool _reportedMissingTemplate = false;
};

}  // namespace hotel
