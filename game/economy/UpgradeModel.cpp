/*
 * Keeps one upgrade's level in step with the save store: a level-up changes the level, saves it,
 * then tells listeners, who therefore read the new state.
 */
#include "game/economy/UpgradeModel.h"

#include "engine/save/SaveStore.h"

namespace hotel {

UpgradeModel::UpgradeModel(const hotel::Upgrade& upgrade, engine::SaveStore& saves)
    : _upgrade(&upgrade), _saves(&saves) {
    _currentLevel = saves.Load<int>(upgrade.Id(), 0);
}

void UpgradeModel::LevelUp() {
    int next = _currentLevel + 1;
    if (next > _upgrade->MaxLevel) return;
    _currentLevel = next;
    _saves->Save<int>(_upgrade->Id(), next);
    Upgraded.Invoke();
}

}  // namespace hotel
