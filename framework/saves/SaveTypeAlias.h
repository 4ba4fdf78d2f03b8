#pragma once

#include <string_view>

namespace OrvexCore::Game::SaveProperties {

// Marks a record type with a short stable name for its type tag in the save file. A record carries it
// as `static constexpr SaveTypeAlias saveTypeAlias{"Name"};`.
struct SaveTypeAlias {
    std::string_view alias;
    constexpr operator std::string_view() const { return alias; }
};

}  // namespace OrvexCore::Game::SaveProperties
