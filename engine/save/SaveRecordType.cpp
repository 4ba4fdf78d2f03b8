#include "engine/save/SaveRecordType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string SaveRecordType::NameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !readable) return type.name();
    return readable.get();
}

}  // namespace engine
