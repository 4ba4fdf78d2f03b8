/*
 * Turns payments into bills on a pile and hands them to a visiting player. Add starts a routine
 * that creates bills one at a time, while a visit runs Give, which removes them from the end. Both
 * sides share the list of bills and _currentIndexes, the next free slot, so each change to one
 * needs the matching step in the other.
 */
#include "game/economy/MoneyStack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/di/IInstantiator.h"
#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/characters/Player.h"
#include "game/economy/Balance.h"
#include "game/economy/MoneyNode.h"
#include "game/economy/Shop.h"

namespace hotel {

void MoneyStack::Inject(engine::Injector& injector) {
    injector.Get(_diContainer);
    injector.Get(_shop);
}

void MoneyStack::Awake() {
    // Slot stepping needs both sizes to be at least 1: with a width of 0, Previous would set x to
    // -1.
    if (_stackSize.x < 1 || _stackSize.y < 1) {
        engine::Log::Error("Money pile '" + name() +
                           "' has a pile size below one bill per row or row per layer; using 1");
        _stackSize.x = std::max(_stackSize.x, 1);
        _stackSize.y = std::max(_stackSize.y, 1);
    }
}

void MoneyStack::Add(float amount) {
    const int unit = UnitAmount();
    // NaN is not below 1, so the finite check is what keeps it out.
    if (unit <= 0 || !std::isfinite(amount) || amount < 1.0f) return;
    // Capping in double keeps huge amounts convertible. With a unit of 5, an amount of 27.9
    // becomes 27 and gives 5 bills.
    const double whole = std::trunc(std::min(double{amount}, double{std::numeric_limits<int>::max()}));
    const int count = static_cast<int>(static_cast<std::int64_t>(whole) / unit);
    if (count > 0) StartRoutine(Spawn(count));
}

engine::Routine MoneyStack::Spawn(int count) {
    for (int i = 0; i < count; ++i) {
        CreateMoney();
        // The wait follows each bill, so the first appears without delay. A second Add runs its
        // own routine alongside this one.
        co_await engine::WaitForSeconds{_moneySpawnDelay};
    }
}

void MoneyStack::CreateMoney() {
    engine::Transform* parent = _startPoint ? _startPoint : &transform();
    engine::GameObject* created = _diContainer ? _diContainer->Instantiate(*_moneyNodeTemplate, parent)
                                               : engine().Instantiate(*_moneyNodeTemplate, parent);
    auto* node = created ? created->GetComponent<MoneyNode>() : nullptr;
    if (!node) return;
    const MoneyNode* prototype = TemplateNode();
    _moneyModels.emplace_back(node);
    // The bill takes the current free slot before the index moves on, and the template's box sets
    // the spacing.
    created->transform().SetLocalPosition(_currentIndexes.Position(prototype->Size(), prototype->Center()));
    _currentIndexes = _currentIndexes.Next(_stackSize.x, _stackSize.y);
}

void MoneyStack::OnTriggerEnter(engine::Collider& other) {
    auto* player = other.GetComponent<Player>();
    if (!player) return;
    // A visit whose occupants have vanished must be closed first, or its total would be lost in
    // the reset below.
    LeaveIfVanished();
    if (!_occupancy.Enter(other, *player)) return;
    _takenMoney = 0.0f;
    _playerInside = true;
    _player = player;
    StopRoutine(_giveRoutine);
    _giveRoutine = StartRoutine(Give());
}

void MoneyStack::OnTriggerExit(engine::Collider& other) {
    if (!other.GetComponent<Player>()) return;
    if (_occupancy.Exit(other)) EndVisit();
}

void MoneyStack::Update() {
    LeaveIfVanished();
}

void MoneyStack::LeaveIfVanished() {
    if (!_occupancy.DropVanished().empty() && _occupancy.empty()) EndVisit();
}

void MoneyStack::EndVisit() {
    _playerInside = false;
    // ShowEarned reads _takenMoney, so the total is cleared only afterwards.
    if (_takenMoney > 0.0f) ShowEarned();
    _takenMoney = 0.0f;
    StopRoutine(_giveRoutine);
}

engine::Routine MoneyStack::Give() {
    while (true) {
        LeaveIfVanished();
        // LeaveIfVanished may just have ended the visit. An empty pile does not end the loop, so
        // bills that arrive during the visit are taken too.
        if (!_playerInside) co_return;
        TakeLast();
        co_await engine::WaitForSeconds{_moneyGiveDelay};
    }
}

void MoneyStack::TakeLast() {
    if (_moneyModels.empty()) {
        // When the pile has run out, the label appears at the next give step; clearing the total
        // stops EndVisit from showing it again.
        if (_takenMoney > 0.0f) {
            ShowEarned();
            _takenMoney = 0.0f;
        }
        return;
    }
    // The slot is freed even if the bill was destroyed elsewhere, which keeps the index in step
    // with the list.
    _currentIndexes = _currentIndexes.Previous(_stackSize.x, _stackSize.y);
    engine::Handle<MoneyNode> node = _moneyModels.back();
    _moneyModels.pop_back();
    if (_moneyModels.empty()) _currentIndexes = MoneySlot{};
    if (!node || !_player) return;
    node->Claim(*_player);
    _takenMoney += node->Amount();
}

void MoneyStack::ShowEarned() {
    Balance* balance = _shop ? _shop->Balance() : nullptr;
    if (balance) balance->ShowEarnAnimation(_takenMoney);
}

int MoneyStack::UnitAmount() {
    const MoneyNode* node = TemplateNode();
    const float amount = node ? node->Amount() : 0.0f;
    // The cap keeps the conversion within the range of int.
    if (node && std::isfinite(amount) && amount >= 1.0f) return static_cast<int>(std::min(amount, 1.0e9f));
    if (!_reportedBadTemplate) {
        _reportedBadTemplate = true;
        engine::Log::Error("Money pile '" + name() + "' has no bill template with a value of at least 1");
    }
    return 0;
}

const MoneyNode* MoneyStack::TemplateNode() {
    return _moneyNodeTemplate ? _moneyNodeTemplate->GetComponent<MoneyNode>() : nullptr;
}

}  // namespace hotel
