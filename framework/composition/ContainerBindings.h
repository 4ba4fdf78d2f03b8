#pragma once

#include "engine/di/Container.h"

namespace OrvexCore::Game::Composition {

// The framework's short forms for its usual bindings.
class ContainerBindings {
public:
    // T under its declared interfaces and itself: one object, made when the context starts.
    template <class T>
    static auto BindDefault(engine::Container& container) {
        return container.Bind<engine::InterfacesOf<T>, T>().template To<T>().AsSingle().NonLazy();
    }
    // TBase and T's interfaces, to T.
    template <class TBase, class T>
    static auto BindInterfacesAndBaseTo(engine::Container& container) {
        return container.Bind<TBase, engine::InterfacesOf<T>>().template To<T>();
    }
    // TBase, T and T's interfaces, to T.
    template <class TBase, class T>
    static auto BindInterfacesAndBaseAndSelfTo(engine::Container& container) {
        return container.Bind<TBase, T, engine::InterfacesOf<T>>().template To<T>();
    }
};

}  // namespace OrvexCore::Game::Composition
