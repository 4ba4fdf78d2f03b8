/*
 * Adds the amount to the pile at start unless a balance key is saved; a null pile is skipped.
 */
#include "game/hotel/StartingMoney.h"

#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"
#include "game/core/SaveId.h"
#include "game/economy/MoneyStack.h"

namespace hotel {

void StartingMoney::Start() {
    if (_pile && !engine().saves().HasKey(std::string(SaveId::Balance))) _pile->Add(_amount);
}

}  // namespace hotel
