/*
 * Delegates the type name used in record tags to DemangledTypeName.
 */
#include "engine/save/SaveRecordType.h"

#include "engine/scene/TypeName.h"

namespace engine {

std::string SaveRecordType::NameOf(const std::type_info& type) {
    return DemangledTypeName(type);
}

}  // namespace engine
