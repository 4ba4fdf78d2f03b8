/*
 * Gives compile-time names to the strings that identify upgrades, in a struct of static constants
 * that holds no state. UpgradesDropdown repeats the constants as one array in an order of its own.
 * A new upgrade needs both a constant and an entry there, and its string must differ from the
 * other save keys, or two records would share one place.
 */
#pragma once

#include <array>
#include <string_view>

namespace hotel {

// Values that upgrades raise; each id is also the save key of the upgrade's level.
struct UpgradeIds {
    // The string is what a saved level is found by, so changing it cuts existing saves off from
    // their level; changing the C++ name does not.
    static constexpr std::string_view GuestPatience = "GuestPatience";
    static constexpr std::string_view GuestCheckInPatience = "GuestCheckInPatience";
    static constexpr std::string_view GuestArrivalDelay = "GuestArrivalDelay";
    static constexpr std::string_view DefaultPickUpTime = "DefaultPickUpTime";
    static constexpr std::string_view CleaningTime = "CleaningTime";
    static constexpr std::string_view CoffeeProductTime = "CoffeeProductTime";
    static constexpr std::string_view CoffeeGeneratorCapacity = "CoffeeGeneratorCapacity";
    static constexpr std::string_view BurgerProductTime = "BurgerProductTime";
    static constexpr std::string_view BurgerGeneratorCapacity = "BurgerGeneratorCapacity";
    static constexpr std::string_view CheckInPrice = "CheckInPrice";
    static constexpr std::string_view HandCapacity = "HandCapacity";
    // The one id whose string differs from its constant's name: the level is stored under
    // "MovementSpeedUpgradeId".
    static constexpr std::string_view MovementSpeed = "MovementSpeedUpgradeId";
    static constexpr std::string_view RequestHelperHandCapacity = "RequestHelperHandCapacity";
    static constexpr std::string_view RequestHelperSpeed = "RequestHelperSpeed";
    static constexpr std::string_view TestUpgradeId = "TestUpgradeId";
    // RequestReward is an id of its own beside the four rewards for water, burger, coffee and
    // towel, so its level is stored apart from theirs.
    static constexpr std::string_view RequestReward = "RequestReward";
    static constexpr std::string_view WaterRequestReward = "WaterRequestReward";
    static constexpr std::string_view BurgerRequestReward = "BurgerRequestReward";
    static constexpr std::string_view CoffeeRequestReward = "CoffeeRequestReward";
    static constexpr std::string_view TowelRequestReward = "TowelRequestReward";

    // Holds each of the twenty constants once. The first five follow the declarations; then
    // RequestReward comes at 5 and CheckInPrice at 6, the four product rewards at 7 to 10, and
    // TestUpgradeId is last at 19. Raise the size with each new entry: too small does not compile,
    // too large leaves empty views at the end.
    static constexpr std::array<std::string_view, 20> UpgradesDropdown{GuestPatience,
                                                                       GuestCheckInPatience,
                                                                       GuestArrivalDelay,
                                                                       DefaultPickUpTime,
                                                                       CleaningTime,
                                                                       RequestReward,
                                                                       CheckInPrice,
                                                                       WaterRequestReward,
                                                                       BurgerRequestReward,
                                                                       CoffeeRequestReward,
                                                                       TowelRequestReward,
                                                                       HandCapacity,
                                                                       MovementSpeed,
                                                                       RequestHelperHandCapacity,
                                                                       RequestHelperSpeed,
                                                                       CoffeeProductTime,
                                                                       CoffeeGeneratorCapacity,
                                                                       BurgerProductTime,
                                                                       BurgerGeneratorCapacity,
                                                                       TestUpgradeId};
};

}  // namespace hotel
