#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Container;

// What a class's `Inject(engine::Injector&)` receives: each call fills one field from the injecting
// container (then its parents). Get throws InjectionError when nothing is bound (the container logs it
// and goes on with the next object); TryGet leaves the field null.
class Injector {
public:
    explicit Injector(Container& container) : container_(&container) {}

    template <class T>
    void Get(T*& field, std::string_view id = {});
    template <class T>
    void Get(Handle<T>& field, std::string_view id = {});
    template <class T>
    void TryGet(T*& field, std::string_view id = {});
    template <class T>
    void TryGet(Handle<T>& field, std::string_view id = {});
    // Every binding of T (none is no error).
    template <class T>
    void GetAll(std::vector<T*>& field, std::string_view id = {});

    // The injecting container, for objects that make others through it.
    Container& container() const { return *container_; }

private:
    Container* container_;
};

}  // namespace engine

// The member templates are defined with the container.
#include "engine/di/Container.h"
