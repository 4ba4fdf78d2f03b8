#include "engine/scene/Template.h"

#include "engine/scene/Engine.h"

namespace engine {

Template::Template(Engine& engine, std::string name, TemplateBuilder builder)
    : engine_(&engine), name_(std::move(name)), builder_(std::move(builder)) {}

const GameObject* Template::prototype() const {
    if (!prototypeBuilt_) {
        prototypeBuilt_ = true;
        prototype_ = engine_->BuildFromTemplate(*this, *engine_->prototypeScene_, nullptr, true);
    }
    return prototype_;
}

}  // namespace engine
