#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable, fully qualified name of a type ("hotel::MoneyStack"), for log lines and type tags.
std::string DemangledTypeName(const std::type_info& type);

}  // namespace engine
