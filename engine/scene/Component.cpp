/*
 * Answers a component's questions through its game object, so these accessors need gameObject_ to
 * be set first.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeName.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

// typeid of *this gives the most derived class; typeKey() keeps the result.
int Component::DynamicTypeKey() const {
    return ComponentType::KeyOf(typeid(*this));
}

std::string Component::TypeName() const {
    return DemangledTypeName(typeid(*this));
}

}  // namespace engine
