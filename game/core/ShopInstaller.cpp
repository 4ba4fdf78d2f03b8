/*
 * Registers the shop and the balance together or not at all: both pointers are checked before the
 * first bind, so one missing object leaves neither bound.
 */
#include "game/core/ShopInstaller.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "game/economy/Balance.h"
#include "game/economy/Shop.h"

namespace hotel {

void ShopInstaller::InstallBindings(engine::Container& container) {
    if (!_shop || !_balance) {
        engine::Log::Error("ShopInstaller: _shop and _balance must both be set; nothing is bound");
        return;
    }
    container.BindInstance(*_shop);
    container.BindInstance(*_balance);
}

}  // namespace hotel
