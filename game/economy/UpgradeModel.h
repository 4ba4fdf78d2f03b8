#pragma once

#include "engine/events/Event.h"
#include "game/economy/Upgrade.h"

namespace engine {
class SaveStore;
}

namespace hotel {

// The live state of one upgrade: its level, loaded from and saved to the save file under its identifier.
class UpgradeModel {
public:
    UpgradeModel(const Upgrade& upgrade, engine::SaveStore& saves);

    int CurrentLevel() const { return _currentLevel; }
    float CurrentValue() const { return _upgrade->GetValue(_currentLevel); }
    int MaxLevel() const { return _upgrade->MaxLevel; }
    const hotel::Upgrade& Upgrade() const { return *_upgrade; }

    bool CanLevelUp() const { return _currentLevel + 1 <= _upgrade->MaxLevel; }
    // Raises the level and saves it; at the highest level nothing changes, is saved or is raised.
    void LevelUp();

    engine::Event<> Upgraded;

private:
    int _currentLevel = 0;
    const hotel::Upgrade* _upgrade;
    engine::SaveStore* _saves;
};

}  // namespace hotel
