/*
 * Makes items in a coroutine and piles them up until the capacity is reached. `StartProduction` is
 * the one way into that routine, used at start, on enable, on purchase and after a take, and
 * `_isSpawning` stops a second run beside the first. The pile holds handles that turn empty when
 * something else destroys an item, so they are pruned before an item is offered or taken.
 * Production time and capacity are asked of the upgrade models at each use, so a changed value
 * counts even during a run.
 */
#include "game/economy/Generator.h"

#include <cmath>
#include <string>

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "game/characters/Item.h"
#include "game/economy/UpgradesController.h"

namespace hotel {

void Generator::Inject(engine::Injector& injector) {
    injector.Get(_upgradesController);
}

float Generator::ProductTime() const {
    if (UpgradeModel* model =
            _upgradesController ? &_upgradesController->GetModel(_productionTimeSelect) : nullptr)
        return model->CurrentValue();
    return 0.0f;
}

UpgradeModel* Generator::CapacityModel() const {
    if (_upgradesController) return &_upgradesController->GetModel(_capacitySelect);
    if (!_reportedMissingController) {
        _reportedMissingController = true;
        engine::Log::Error("Generator '" + Id() +
                           "' has no upgrades controller; it holds one item at a time");
    }
    return nullptr;
}

int Generator::Capacity() const {
    const UpgradeModel* model = CapacityModel();
    const float value = model ? model->CurrentValue() : 0.0f;
    if (!std::isfinite(value) || value <= 0.0f) return 0;
    // The fraction is cut off: 2.9 holds two items and 0.5 holds none. NaN and infinity were
    // turned away above because converting them to an integer is undefined.
    return static_cast<int>(value);
}

bool Generator::Takeable() {
    ForgetTakenElsewhere();
    return !_generatedItems.empty();
}

void Generator::Start() {
    Dispenser::Start();
    if (Capacity() <= 0)
        engine::Log::Error("Generator '" + Id() + "' has a capacity of " + std::to_string(Capacity()) +
                           "; it makes one item at a time");
    if (!(ProductTime() > 0.0f))
        engine::Log::Error("Generator '" + Id() + "' has a production time of " +
                           std::to_string(ProductTime()) + " s; it makes an item every frame");
    // Until this is set, `OnEnable` starts nothing.
    _started = true;
    if (IsBought()) StartProduction();
}

// Production dies with the object; it picks up again when the object comes back.
void Generator::OnEnable() {
    // The empty counter is tested apart from the capacity: with a capacity of 0 the second test
    // could never pass, yet `Production` still makes one item before it compares.
    if (_started && IsBought() && (GeneratedCount() == 0 || GeneratedCount() < Capacity())) StartProduction();
}

void Generator::OnDisable() {
    // The routine ended with the object and cannot clear the flag itself; left set, it would make
    // `StartProduction` refuse every later run.
    _isSpawning = false;
}

void Generator::OnBuy() {
    StartProduction();
}

hotel::Item* Generator::Take() {
    ForgetTakenElsewhere();
    if (_generatedItems.empty()) return nullptr;
    // The back of the list is the top of the pile, so taking it leaves no gap below.
    hotel::Item* item = _generatedItems.back().get();
    _generatedItems.pop_back();
    ItemsCountChanged.Invoke();
    if (!_isSpawning) StartProduction();
    return item;
}

void Generator::StartProduction() {
    if (_isSpawning) return;
    StartRoutine(Production());
}

engine::Routine Generator::Production() {
    _isSpawning = true;
    do {
        float elapsed = 0.0f;
        // The time is read again each frame, so an upgrade can shorten the item in progress. A
        // time of 0 still passes this test once, which gives up a frame between items.
        while (elapsed <= ProductTime()) {
            elapsed += engine().time().deltaTime();
            const float time = ProductTime();
            _progress = time > 0.0f ? std::min(elapsed / time, 1.0f) : 1.0f;
            ProgressChanged.Invoke(_progress);
            co_await engine::NextFrame{};
        }
        if (hotel::Item* item = MakeItem(NextItemPosition())) _generatedItems.emplace_back(item);
        _progress = 0.0f;
        ProgressChanged.Invoke(0.0f);
        ItemsCountChanged.Invoke();
    } while (GeneratedCount() < Capacity());
    _isSpawning = false;
}

// An item destroyed on the counter by something else must not count as waiting.
void Generator::ForgetTakenElsewhere() {
    std::erase_if(_generatedItems, [](const engine::Handle<hotel::Item>& item) { return !item; });
}

engine::Vector3 Generator::NextItemPosition() const {
    engine::Vector3 at = _spawnPoint ? _spawnPoint->position() : transform().position();
    // With the base at height 1 and two waiting items of stack height 0.25, the next one appears
    // at 1.5.
    for (const auto& item : _generatedItems)
        if (item) at.y += item->StackHeight();
    return at;
}

}  // namespace hotel
