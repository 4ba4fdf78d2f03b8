/*
 * Translates between record types and their tags in both directions, and remembers each pair it
 * meets in two maps. TagFor and TypeFor wrap the two TryGet methods, which look in the maps first
 * and then fall back to the alias carried by the type at hand. When neither helps, the result is
 * nullopt.
 */
#include "framework/saves/SaveTypeAliasRegistry.h"

namespace OrvexCore::Game::SaveProperties {

namespace {

std::string WithoutAliasMarks(std::string text) {
    const std::string mark = SaveTypeAliasRegistry::AliasAttr;
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.erase(at, mark.size());
    return text;
}

}  // namespace

bool SaveTypeAliasRegistry::TryGetAliasType(const std::string& typeString, std::type_index& type,
                                            const engine::SaveRecordType* candidate) {
    if (auto it = _aliasTypes.find(typeString); it != _aliasTypes.end()) {
        type = it->second;
        return true;
    }
    // A tag without the mark was not built from an alias, so only a pair already in the map could
    // have resolved it.
    if (typeString.find(AliasAttr) == std::string::npos) return false;
    // C++ cannot list every class; the type being loaded is the one class that can carry the alias.
    if (candidate && !candidate->alias.empty() && candidate->alias == WithoutAliasMarks(typeString)) {
        AddAlias(candidate->type, typeString);
        type = candidate->type;
        return true;
    }
    return false;
}

bool SaveTypeAliasRegistry::TryGetAliasTypeString(const engine::SaveRecordType& type,
                                                  std::string& typeString) {
    if (auto it = _aliasTypeStrings.find(type.type); it != _aliasTypeStrings.end()) {
        typeString = it->second;
        return true;
    }
    if (type.alias.empty()) return false;
    // The alias "BoostersSaveData" becomes "[A]BoostersSaveData"; TryGetAliasType strips the mark
    // again to compare a tag with a candidate's alias.
    typeString = AliasAttr + type.alias;
    AddAlias(type.type, typeString);
    return true;
}

void SaveTypeAliasRegistry::AddAlias(std::type_index type, const std::string& typeString) {
    _aliasTypes.emplace(typeString, type);
    _aliasTypeStrings.emplace(type, typeString);
}

std::optional<std::string> SaveTypeAliasRegistry::TagFor(const engine::SaveRecordType& type) {
    std::string typeString;
    if (TryGetAliasTypeString(type, typeString)) return typeString;
    return std::nullopt;
}

std::optional<std::type_index> SaveTypeAliasRegistry::TypeFor(const std::string& tag,
                                                              const engine::SaveRecordType& expected) {
    // std::type_index has no default constructor, so the expected type fills the variable; it is
    // returned only when the lookup succeeds.
    std::type_index type = expected.type;
    if (TryGetAliasType(tag, type, &expected)) return type;
    return std::nullopt;
}

}  // namespace OrvexCore::Game::SaveProperties
