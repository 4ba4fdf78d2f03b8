#pragma once

#include "engine/di/InstallerComponent.h"

namespace hotel {

class Balance;
class Shop;

// Binds the instant-purchase service, then the balance.
class ShopInstaller : public engine::InstallerComponent {
public:
    ShopInstaller(Shop* shop = nullptr, Balance* balance = nullptr) : _shop(shop), _balance(balance) {}
    Shop* _shop;
    Balance* _balance;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
