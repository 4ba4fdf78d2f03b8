/*
 * Names two shop items by string; All lists the coffee request first, the reverse of the
 * declaration order.
 */
#pragma once

#include <array>
#include <string_view>

namespace hotel {

// Identifiers of upgrade shop items.
struct ShopItemId {
    static constexpr std::string_view CoffeeMachine = "CoffeeMachineShopItem";
    static constexpr std::string_view CoffeeRequest = "CoffeeRequestShopItem";
    static constexpr std::array<std::string_view, 2> All{CoffeeRequest, CoffeeMachine};
};

}  // namespace hotel
