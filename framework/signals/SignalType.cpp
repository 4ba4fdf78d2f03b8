#include "framework/signals/SignalType.h"

#include "engine/scene/TypeName.h"

namespace OrvexSignals {

std::string SignalType::NameOf(const std::type_info& type) {
    return engine::DemangledTypeName(type);
}

}  // namespace OrvexSignals
