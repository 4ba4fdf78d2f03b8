#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"

namespace engine {

class LifecycleHost;

// The engine's templates by name. Registering a name again replaces its builder for later instances.
class TemplateLibrary {
public:
    explicit TemplateLibrary(LifecycleHost& host) : host_(&host) {}

    Template& Register(std::string name, TemplateBuilder builder);
    // A template owned by the caller rather than kept by name (made from data loaded on demand).
    std::unique_ptr<Template> Make(std::string name, TemplateBuilder builder) const;
    // Null (and a logged error) when no template has the name.
    Template* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return templates_.find(name) != templates_.end(); }

private:
    LifecycleHost* host_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
};

}  // namespace engine
