#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/save/SaveRecordType.h"

namespace engine {

// Lets code outside the store choose the type tags of records: short stable names in place of C++
// names, and older names that still load into today's types.
class SaveTypeAliasHook {
public:
    virtual ~SaveTypeAliasHook() = default;

    // The tag to write for records of `type`; none writes the type's own name.
    virtual std::optional<std::string> TagFor(const SaveRecordType& type) = 0;
    // The record type a stored tag stands for, if the hook knows it. `expected` is the type being loaded,
    // so that a hook may recognise a tag made from that type's alias without a registry of all types.
    virtual std::optional<std::type_index> TypeFor(const std::string& tag,
                                                   const SaveRecordType& expected) = 0;
};

}  // namespace engine
