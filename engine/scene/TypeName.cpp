/*
 * Turns a type's raw name into readable text through __cxa_demangle where available, and otherwise
 * returns it unchanged.
 */
#include "engine/scene/TypeName.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define HOTEL_HAS_DEMANGLE 1
#endif

namespace engine {

std::string DemangledTypeName(const std::type_info& type) {
#ifdef HOTEL_HAS_DEMANGLE
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && readable) return readable.get();
#endif
    return type.name();
}

}  // namespace engine
