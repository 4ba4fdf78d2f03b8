/*
 * Maps names to templates the library owns, creating a template on first registration and updating
 * it in place afterwards.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/events/Log.h"

namespace engine {

Template& TemplateLibrary::Register(std::string name, TemplateBuilder builder) {
    // Creates an empty slot for a new name, so a null pointer here means first registration.
    auto& slot = templates_[name];
    if (slot) {
        // Keep the object: callers may hold it. Later instances and the prototype use the new builder.
        slot->builder_ = std::move(builder);
        // Both fields are reset together: the flag makes the next prototype() call build again,
        // and until then no old tree is returned.
        slot->prototype_ = nullptr;
        slot->prototypeBuilt_ = false;
    } else {
        slot = std::make_unique<Template>(*host_, name, std::move(builder));
    }
    return *slot;
}

std::unique_ptr<Template> TemplateLibrary::Make(std::string name, TemplateBuilder builder) const {
    return std::make_unique<Template>(*host_, std::move(name), std::move(builder));
}

Template* TemplateLibrary::Find(std::string_view name) const {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Error("Template '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    return it->second.get();
}

}  // namespace engine
