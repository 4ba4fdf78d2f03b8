#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/di/Binding.h"
#include "engine/di/Container.h"

namespace engine {

class Template;

// The fluent half of Container::Bind: says what a binding's objects are made as (To), where they come from
// (FromInstance, FromMethod, FromComponentInNewPrefab, FromNewComponentOnNewGameObject,
// FromComponentInHierarchy; `new Concrete` by default), its id, its scope and whether it is eager.
// `Concrete` is void until a concrete type is named.
template <class Concrete, class... Contracts>
class Binder {
public:
    Binder(Container& container, Binding& binding) : container_(&container), binding_(&binding) {}

    // Objects are made as U (with `new U`, unless a source follows).
    template <class U>
    Binder<U, Contracts...> To() const {
        Binder<U, Contracts...> next(*container_, *binding_);
        next.UseConcrete();
        next.UseNew();
        return next;
    }

    Binder WithId(std::string id) const {
        binding_->id = std::move(id);
        return *this;
    }
    Binder AsSingle() const {
        binding_->scope = Binding::Scope::Single;
        return *this;
    }
    Binder AsTransient() const {
        binding_->scope = Binding::Scope::Transient;
        return *this;
    }
    // Made when the context starts rather than on first request.
    Binder NonLazy() const {
        binding_->eager = true;
        return *this;
    }
    Binder Lazy() const {
        binding_->eager = false;
        return *this;
    }

    // This very object, always (a single). A plain object with Inject is injected when the context starts.
    template <class U>
    Binder<std::remove_const_t<U>, Contracts...> FromInstance(U& instance) const {
        using V = std::remove_const_t<U>;
        Binder<V, Contracts...> next(*container_, *binding_);
        next.UseConcrete();
        V* object = const_cast<V*>(&instance);
        binding_->scope = Binding::Scope::Single;
        UseSource([object](Container&) { return Container::Borrow(object); });
        if constexpr (!std::is_const_v<U> && !std::is_base_of_v<Component, V> && Injectable<V>) {
            binding_->injectInstance = [object](Container& owner) { owner.InjectInstance(*object); };
            if (container_->started_) container_->InjectInstance(*object);
        }
        return next;
    }

    // `factory()` or `factory(container)` returns std::unique_ptr<U>, which the container owns, injects and
    // constructs like an object it made, or U*, which it uses as it is.
    template <class F>
    auto FromMethod(F factory) const {
        using Result = std::remove_cvref_t<decltype(Call(factory, *container_))>;
        if constexpr (IsUniquePtr<Result>::value) {
            using V = typename Result::element_type;
            Binder<V, Contracts...> next(*container_, *binding_);
            next.UseConcrete();
            UseSource([factory](Container& owner) mutable { return owner.Adopt(Call(factory, owner)); });
            return next;
        } else {
            static_assert(std::is_pointer_v<Result>, "a factory returns std::unique_ptr<T> or T*");
            using V = std::remove_const_t<std::remove_pointer_t<Result>>;
            Binder<V, Contracts...> next(*container_, *binding_);
            next.UseConcrete();
            UseSource([factory](Container& owner) mutable {
                V* made = const_cast<V*>(Call(factory, owner));
                if (!made) owner.Fail("The factory of '" + TypeNameOf<V>() + "' made nothing");
                return Container::Borrow(made);
            });
            return next;
        }
    }

    // The Concrete component of a new instance of `prefab`, injected before it wakes. The project
    // context keeps the instance across scene loads; a sub-context places it under its root.
    Binder FromComponentInNewPrefab(const Template& prefab) const {
        static_assert(std::is_base_of_v<Component, Concrete>, "FromComponentInNewPrefab binds a component");
        const Template* source = &prefab;
        UseSource([source](Container& owner) { return owner.template MakeFromPrefab<Concrete>(*source); });
        return *this;
    }

    // A new Concrete component on a new object named after its type.
    Binder FromNewComponentOnNewGameObject() const {
        static_assert(std::is_base_of_v<Component, Concrete>,
                      "FromNewComponentOnNewGameObject binds a component");
        UseSource([](Container& owner) { return owner.template MakeOnNewObject<Concrete>(); });
        return *this;
    }

    // The first Concrete component in the context's scene (or under its root), inactive ones included.
    Binder FromComponentInHierarchy() const {
        static_assert(std::is_base_of_v<Component, Concrete>, "FromComponentInHierarchy binds a component");
        UseSource([](Container& owner) { return owner.template FindInHierarchy<Concrete>(); });
        return *this;
    }

private:
    template <class C, class... Cs>
    friend class Binder;
    friend class Container;

    template <class T>
    struct IsUniquePtr : std::false_type {};
    template <class T, class D>
    struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

    template <class F>
    static decltype(auto) Call(F& factory, Container& container) {
        if constexpr (std::is_invocable_v<F&, Container&>)
            return factory(container);
        else
            return factory();
    }

    template <class From, class To>
    static void* Upcast(void* object) {
        return static_cast<To*>(static_cast<From*>(object));
    }

    void UseConcrete() const {
        static_assert((std::is_convertible_v<Concrete*, Contracts*> && ...),
                      "the concrete type must derive (publicly) from every bound type");
        binding_->concrete = &typeid(Concrete);
        size_t i = 0;
        ((binding_->contracts[i++].cast = &Upcast<Concrete, Contracts>), ...);
    }

    template <class Make>
    void UseSource(Make make) const {
        binding_->make = std::move(make);
        binding_->sharesByType = false;
        binding_->injectInstance = nullptr;
    }

    void UseNew() const {
        binding_->sharesByType = true;
        binding_->injectInstance = nullptr;
        if constexpr (std::is_base_of_v<Component, Concrete> || std::is_abstract_v<Concrete> ||
                      !std::is_default_constructible_v<Concrete>)
            binding_->make = nullptr;
        else
            binding_->make = [](Container& owner) { return owner.template MakeOwned<Concrete>(); };
    }

    Container* container_;
    Binding* binding_;
};

}  // namespace engine
