#include "engine/scene/Component.h"

#include <typeinfo>

#if defined(__GNUG__) || defined(__clang__)
#include <cxxabi.h>

#include <cstdlib>
#endif

#include "engine/scene/GameObject.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }
const std::string& Component::name() const { return gameObject_->name(); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
#if defined(__GNUG__) || defined(__clang__)
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    if (status == 0 && demangled) {
        std::string name = demangled;
        std::free(demangled);
        return name;
    }
#endif
    return mangled;
}

}  // namespace engine
