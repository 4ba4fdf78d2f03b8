#pragma once

#include <array>
#include <string_view>

namespace hotel {

// Items that can be carried; two items are the same kind when their ids are equal.
struct ItemsId {
    static constexpr std::string_view Coffee = "CoffeeItem";
    static constexpr std::string_view CleaningTool = "CleaningToolItem";
    static constexpr std::string_view Towel = "TowelItem";
    static constexpr std::string_view Water = "WaterItem";
    static constexpr std::string_view Burger = "BurgerItem";
    static constexpr std::array<std::string_view, 5> All{Towel, Coffee, CleaningTool, Water, Burger};
};

}  // namespace hotel
