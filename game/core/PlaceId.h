/*
 * Gives compile-time names to the strings that identify places, so that a misspelt name fails to
 * compile instead of quietly addressing another save record. The struct has only static members
 * and serves as a scope; it holds no state. Its views refer to string literals, which live as long
 * as the program, so they can be copied and kept without owning any text. All gathers the same
 * constants into an array, so that a loop can visit the whole set. A new place therefore needs
 * both its own constant and an entry in All, with the array's size raised to match.
 */
#pragma once

#include <array>
#include <string_view>

namespace hotel {

// Places that can be bought; each id is also the save key of the place's record.
struct PlaceId {
    // The string, not the C++ name, is the save key: a constant can be renamed along with its
    // uses, but a changed string no longer finds records stored under the old one. The spelling
    // "Ono" is part of these keys and has to stay as it is. The final digit tells apart two rooms
    // of one kind on the same floor.
    static constexpr std::string_view RoomOnoPlaceSecondFloor1 = "RoomOnoPlaceSecondFloor1";
    static constexpr std::string_view RoomOnoPlaceSecondFloor2 = "RoomOnoPlaceSecondFloor2";
    static constexpr std::string_view RoomTwoPlacesSecondFloor1 = "RoomTwoPlacesSecondFloor1";
    static constexpr std::string_view RoomTwoPlacesSecondFloor2 = "RoomTwoPlacesSecondFloor2";
    // This kind has one id per floor, hence no final digit. The third and fourth floors repeat the
    // same pattern of five room ids.
    static constexpr std::string_view RoomThreePlacesSecondFloor = "RoomThreePlacesSecondFloor";
    static constexpr std::string_view RoomOnoPlaceThirdFloor1 = "RoomOnoPlaceThirdFloor1";
    static constexpr std::string_view RoomOnoPlaceThirdFloor2 = "RoomOnoPlaceThirdFloor2";
    static constexpr std::string_view RoomTwoPlacesThirdFloor1 = "RoomTwoPlacesThirdFloor1";
    static constexpr std::string_view RoomTwoPlacesThirdFloor2 = "RoomTwoPlacesThirdFloor2";
    static constexpr std::string_view RoomThreePlacesThirdFloor = "RoomThreePlacesThirdFloor";
    static constexpr std::string_view RoomOnoPlaceFourthFloor1 = "RoomOnoPlaceFourthFloor1";
    static constexpr std::string_view RoomOnoPlaceFourthFloor2 = "RoomOnoPlaceFourthFloor2";
    static constexpr std::string_view RoomTwoPlacesFourthFloor1 = "RoomTwoPlacesFourthFloor1";
    static constexpr std::string_view RoomTwoPlacesFourthFloor2 = "RoomTwoPlacesFourthFloor2";
    static constexpr std::string_view RoomThreePlacesFourthFloor = "RoomThreePlacesFourthFloor";
    static constexpr std::string_view Sunbed1 = "Sunbed1";
    static constexpr std::string_view Sunbed2 = "Sunbed2";
    static constexpr std::string_view Sunbed3 = "Sunbed3";
    static constexpr std::string_view Sunbed4 = "Sunbed4";
    static constexpr std::string_view CoffeeMaker = "CoffeeMaker";
    static constexpr std::string_view BurgerMaker = "BurgerMaker";
    // The string differs from the constant's name here: the record is kept under
    // "CleaningToolsStorage", so a key built from the name would miss it.
    static constexpr std::string_view CleaningTools = "CleaningToolsStorage";
    static constexpr std::string_view TowelStorage = "TowelStorage";
    static constexpr std::string_view WaterStorage = "WaterStorage";
    static constexpr std::string_view Treadmill1 = "Treadmill1";
    static constexpr std::string_view Treadmill2 = "Treadmill2";
    static constexpr std::string_view Treadmill3 = "Treadmill3";
    static constexpr std::string_view Treadmill4 = "Treadmill4";
    static constexpr std::string_view Gym1 = "Gym1";
    static constexpr std::string_view Gym2 = "Gym2";
    static constexpr std::string_view Gym3 = "Gym3";
    static constexpr std::string_view Kitchen = "Kitchen";
    // ThirdFloor and Elevator3floor are separate ids with separate records, "ThirdFloor" and
    // "Floor3", so a purchase stored under one says nothing about the other.
    static constexpr std::string_view ThirdFloor = "ThirdFloor";
    static constexpr std::string_view FourthFloor = "FourthFloor";
    static constexpr std::string_view LastFloor = "LastFloor";
    // The five elevator ids are stored as "Floor1" to "Floor5", without the word elevator, so
    // these short strings are already taken as keys.
    static constexpr std::string_view Elevator1floor = "Floor1";
    static constexpr std::string_view Elevator2floor = "Floor2";
    static constexpr std::string_view Elevator3floor = "Floor3";
    static constexpr std::string_view Elevator4floor = "Floor4";
    static constexpr std::string_view Elevator5floor = "Floor5";

    // The size is written out: a 41st entry does not compile until it is raised, while a size
    // larger than the list compiles and leaves empty views at the end. Each constant above appears
    // once, but not in declaration order. The rooms fill 0 to 14, CoffeeMaker is at 15, Kitchen at
    // 17 and LastFloor at 21; the gyms, at 26 to 28, come before the treadmills, and the elevators
    // fill 35 to 39. A position counted from the declarations therefore does not give the index
    // here.
    static constexpr std::array<std::string_view, 40> All{RoomOnoPlaceSecondFloor1,
                                                          RoomOnoPlaceSecondFloor2,
                                                          RoomTwoPlacesSecondFloor1,
                                                          RoomTwoPlacesSecondFloor2,
                                                          RoomThreePlacesSecondFloor,
                                                          RoomOnoPlaceThirdFloor1,
                                                          RoomOnoPlaceThirdFloor2,
                                                          RoomTwoPlacesThirdFloor1,
                                                          RoomTwoPlacesThirdFloor2,
                                                          RoomThreePlacesThirdFloor,
                                                          RoomOnoPlaceFourthFloor1,
                                                          RoomOnoPlaceFourthFloor2,
                                                          RoomTwoPlacesFourthFloor1,
                                                          RoomTwoPlacesFourthFloor2,
                                                          RoomThreePlacesFourthFloor,
                                                          CoffeeMaker,
                                                          BurgerMaker,
                                                          Kitchen,
                                                          CleaningTools,
                                                          TowelStorage,
                                                          WaterStorage,
                                                          LastFloor,
                                                          Sunbed1,
                                                          Sunbed2,
                                                          Sunbed3,
                                                          Sunbed4,
                                                          Gym1,
                                                          Gym2,
                                                          Gym3,
                                                          Treadmill1,
                                                          Treadmill2,
                                                          Treadmill3,
                                                          Treadmill4,
                                                          ThirdFloor,
                                                          FourthFloor,
                                                          Elevator1floor,
                                                          Elevator2floor,
                                                          Elevator3floor,
                                                          Elevator4floor,
                                                          Elevator5floor};
};

}  // namespace hotel
