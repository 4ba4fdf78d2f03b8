/*
 * Stores a builder and has the host build the prototype on first request.
 */
#include "engine/scene/Template.h"

#include "engine/scene/LifecycleHost.h"

namespace engine {

Template::Template(LifecycleHost& host, std::string name, TemplateBuilder builder)
    : host_(&host), name_(std::move(name)), builder_(std::move(builder)) {}

const GameObject* Template::prototype() const {
    if (!prototypeBuilt_) {
        // Set before the build, so a failed build is not retried.
        prototypeBuilt_ = true;
        prototype_ = host_->BuildPrototype(*this);
    }
    return prototype_;
}

}  // namespace engine
