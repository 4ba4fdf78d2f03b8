/*
 * Hands out type keys and fills the offset table that Cast reads.
 */
#include "engine/scene/ComponentType.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

int ComponentType::KeyOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> keys;
    // The size is taken before the insertion, so keys run 0, 1, 2; a known type keeps its key.
    auto [entry, added] = keys.try_emplace(std::type_index(type), static_cast<int>(keys.size()));
    return entry->second;
}

void ComponentType::Record(int have, int want, std::int32_t offset) {
    if (static_cast<std::size_t>(have) >= offsets_.size())
        offsets_.resize(static_cast<std::size_t>(have) + 1);
    auto& row = offsets_[static_cast<std::size_t>(have)];
    // New gaps hold kUnknown, which makes Cast resolve those pairs when first asked.
    if (static_cast<std::size_t>(want) >= row.size())
        row.resize(static_cast<std::size_t>(want) + 1, kUnknown);
    row[static_cast<std::size_t>(want)] = offset;
}

}  // namespace engine
