#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A type's name as people write it in messages: demangled and without namespaces ("Balance",
// "vector<Item*>").
std::string TypeNameOf(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
    return TypeNameOf(typeid(T));
}

}  // namespace engine
