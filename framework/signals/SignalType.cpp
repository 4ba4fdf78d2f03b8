#include "framework/signals/SignalType.h"

#include <cstdlib>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define ORVEX_HAS_DEMANGLE 1
#endif

namespace OrvexSignals {

std::string SignalType::NameOf(const std::type_info& type) {
#ifdef ORVEX_HAS_DEMANGLE
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && demangled) {
        std::string name(demangled);
        std::free(demangled);
        return name;
    }
    std::free(demangled);
#endif
    return type.name();
}

}  // namespace OrvexSignals
