#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/save/SaveTypeAliasHook.h"

namespace OrvexCore::Game::SaveProperties {

// The save store's type tags for records: a record marked with SaveTypeAlias is written as "[A]" plus
// its alias, so that its tag does not change when the class moves. Learns the pairs as it meets them.
class SaveTypeAliasRegistry : public engine::SaveTypeAliasHook {
public:
    static constexpr const char* AliasAttr = "[A]";

    bool TryGetAliasType(const std::string& typeString, std::type_index& type,
                         const engine::SaveRecordType* candidate = nullptr);
    bool TryGetAliasTypeString(const engine::SaveRecordType& type, std::string& typeString);
    // Records both directions; an existing entry is never replaced.
    void AddAlias(std::type_index type, const std::string& typeString);

    std::optional<std::string> TagFor(const engine::SaveRecordType& type) override;
    std::optional<std::type_index> TypeFor(const std::string& tag,
                                           const engine::SaveRecordType& expected) override;

private:
    std::map<std::string, std::type_index> _aliasTypes;
    std::map<std::type_index, std::string> _aliasTypeStrings;
};

}  // namespace OrvexCore::Game::SaveProperties
